// The frame rate over the last five frames. The field moves by frames, so whatever is timed in
// milliseconds is stretched by this rate to keep in step with it.
#pragma once

#include <algorithm>
#include <array>
#include <numeric>

#include "gen/catalog/g.h"

namespace pelloran {

class MeanFps {
 public:
  MeanFps() { window_.fill(g::maxFps); }

  // Takes the rate of the frame that has just begun. The mean is a divisor, so it is at least 1.
  int update(double frameRate) {
    std::rotate(window_.begin(), window_.begin() + 1, window_.end());
    window_.back() = std::min(static_cast<int>(frameRate), g::maxFps);
    return std::max(1, std::accumulate(window_.begin(), window_.end(), 0) / windowSize);
  }

 private:
  static constexpr int windowSize = 5;
  std::array<int, windowSize> window_;
};

}  // namespace pelloran
