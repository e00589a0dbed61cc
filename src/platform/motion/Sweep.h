// Clearing finished tweens and timers out of their lists.
#pragma once

#include <memory>
#include <vector>

namespace pelloran {

// Keeps the order. What a callback captured may reach back into the list as it is destroyed, so the
// finished ones are let go only after the list is whole again.
template <class State>
void sweep(std::vector<std::shared_ptr<State>>& list) {
  std::vector<std::shared_ptr<State>> finished;
  for (auto& entry : list) {
    if (entry->isOver()) finished.push_back(std::move(entry));
  }
  if (!finished.empty()) std::erase(list, nullptr);
}

}  // namespace pelloran
