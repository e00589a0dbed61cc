/*
 * Draws from a 64-bit Mersenne Twister, kept behind `Engine` so that the header does not need
 * <random>.
 */
#include "platform/Random.h"

#include <random>

namespace pelloran {

struct Random::Engine {
  std::mt19937_64 next;
};

Random::Random(std::int64_t seed) : engine_(std::make_unique<Engine>()) { this->seed(seed); }

Random::~Random() = default;

void Random::seed(std::int64_t seed) {
  std::seed_seq mixed{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  engine_->next.seed(mixed);
}

// The standard distributions differ between libraries; a remainder of 64 bits is even enough.
int Random::between(int low, int high) {
  if (high <= low) return low;
  // Widened before subtracting, as the span of two ints can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(engine_->next() % count));
}

// Keeps the top 53 bits, which a double holds exactly, so nothing rounds up to 1.
double Random::fraction() { return static_cast<double>(engine_->next() >> 11) * 0x1p-53; }

}  // namespace pelloran
