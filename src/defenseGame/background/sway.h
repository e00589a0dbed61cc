// The endless to and fro of a piece of scenery: a bobbing backdrop, drifting steam.
#pragma once

#include "defenseGameParam/sceneryParam.h"
#include "platform/display/Node.h"

namespace pelloran {

namespace tag {
inline constexpr char scenery[] = "scenery";
}

inline void sway(const Node& picture, const Sway& leg) {
  const Sway back{leg.time, leg.offset * -1, -leg.alpha};
  picture.to({.x = picture.x() + leg.offset.x,
              .y = picture.y() + leg.offset.y,
              .alpha = picture.alpha() + leg.alpha,
              .time = leg.time,
              .easing = Easing::outCubic,
              .tag = tag::scenery,
              .onComplete = [picture, back] { sway(picture, back); }});
}

}  // namespace pelloran
