#include "platform/motion/Easing.h"

#include <cmath>
#include <numbers>

namespace pelloran {
namespace {

// Rises from 0 to 1, doubling ten times on the way.
double expo(double t) { return (std::exp2(10 * t) - 1) / 1023; }

// A ball dropped on the target: one fall and three bounces, each half as long as the one before.
double bounce(double t) {
  const double time = t * 2.75;
  const auto arc = [&](double apex, double height) { return 1 - height + (time - apex) * (time - apex); };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5, 1.0 / 4);
  return time < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

}  // namespace

double ease(Easing easing, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr double overshoot = 1.70158;  // passes the target by a tenth
  constexpr double elasticPeriod = 0.3;
  const double left = 1 - t;
  switch (easing) {
    case Easing::linear: return t;
    case Easing::outExpo: return 1 - expo(left);
    case Easing::inExpo: return expo(t);
    case Easing::inOutExpo: return t < 0.5 ? expo(2 * t) / 2 : 1 - expo(2 * left) / 2;
    case Easing::outCubic: return 1 - left * left * left;
    case Easing::outCirc: return std::sqrt(1 - left * left);
    case Easing::outBack: return 1 + left * left * (overshoot - (overshoot + 1) * left);
    case Easing::outBounce: return bounce(t);
    case Easing::outElastic: return 1 - expo(left) * std::cos(2 * std::numbers::pi * t / elasticPeriod);
  }
  return t;
}

}  // namespace pelloran
