#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pelloran::pictures {

// Calls `work` for every item, on all cores. An exception from any call reaches the caller.
template <class Item, class Work>
void inParallel(std::vector<Item>& items, Work work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t i; (i = next++) < items.size();) work(items[i]);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace pelloran::pictures
