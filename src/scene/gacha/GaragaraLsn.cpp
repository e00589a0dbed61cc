#include "scene/gacha/GaragaraLsn.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace pelloran {
namespace {

constexpr double fullWinding = 720;
// So that rounding cannot make more of exactly two turns.
constexpr double tolerance = 1e-6;

}  // namespace

double GaragaraLsn::moveTo(Point at) {
  const Point from = std::exchange(last_, at) - axle_;
  const Point to = at - axle_;
  const double radians = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
  const double step = radians * 180 / std::numbers::pi;
  if (step > 0) clockwiseSum_ += step;
  return step;
}

bool GaragaraLsn::isWoundUp() const { return clockwiseSum_ > fullWinding + tolerance; }

}  // namespace pelloran
