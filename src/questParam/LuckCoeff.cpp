#include "questParam/LuckCoeff.h"

#include "platform/Random.h"

namespace pelloran {
namespace {

constexpr int luckThatDoubles = 250;

}  // namespace

// In whole numbers: with a fractional coefficient an exact product can round down to one too few.
int LuckCoeff::scale(int perMille) const {
  return perMille * (luckThatDoubles + totalLuck_) / luckThatDoubles;
}

bool LuckCoeff::roll(int perMille, Random& random) const {
  return random.between(1, 1000) <= scale(perMille);
}

}  // namespace pelloran
