// What every measurement shares. Times are those of the wall clock, in ms, so other work on the machine
// shows in them.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace pelloran::bench {

double timeOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The value below which that share of them lie.
inline double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

inline void report(const char* name, double value, int decimals = 1) {
  std::printf("%s %.*f\n", name, decimals, value);
  std::fflush(stdout);
}

}  // namespace pelloran::bench
