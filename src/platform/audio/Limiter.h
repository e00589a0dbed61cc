// Keeps the mix from clipping when many effects sound at once, by turning it down for a moment.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace pelloran {

class Limiter {
 public:
  static constexpr float ceiling = 0.95F;

  // Interleaved stereo at 44.1 kHz. A mix that stays under the ceiling passes unchanged.
  void process(std::span<float> samples) {
    constexpr float recovery = 1 / (44100 * 0.25F);  // full volume again in about a quarter of a second
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
      const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), ceiling});
      gain_ = std::min(gain_ + (1 - gain_) * recovery, ceiling / peak);
      samples[i] *= gain_;
      samples[i + 1] *= gain_;
    }
  }

 private:
  float gain_ = 1;
};

}  // namespace pelloran
