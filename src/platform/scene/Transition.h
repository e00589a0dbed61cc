// How one scene gives way to the next, or an overlay comes and goes.
#pragma once

#include "platform/Geometry.h"
#include "platform/motion/Easing.h"

namespace pelloran {

struct Transition {
  struct Pose {
    Point at;
    double alpha = 1;
  };

  double time = 0;  // ms for the whole of it; 0 is a cut
  Pose leaveTo;     // where the old scene goes, from rest
  Pose enterFrom;   // where the new scene, which is drawn above it, comes to rest from
  Easing easing = Easing::linear;
  bool inTurn = false;  // the old one leaves in the first half, the new one enters in the second

  static constexpr Transition fade(double time) {
    return {.time = time, .leaveTo = {.alpha = 0}, .enterFrom = {.alpha = 0}, .inTurn = true};
  }
  static constexpr Transition crossFade(double time) {
    return {.time = time, .leaveTo = {.alpha = 0}, .enterFrom = {.alpha = 0}};
  }
  // Both scenes move by `offset`: {0, height} slides down, {0, -height} slides up.
  static constexpr Transition slide(Point offset, double time) {
    return {.time = time,
            .leaveTo = {.at = offset},
            .enterFrom = {.at = offset * -1},
            .easing = Easing::outCubic};
  }
};

}  // namespace pelloran
