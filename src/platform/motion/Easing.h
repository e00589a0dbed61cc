// The curves that a tween can follow.
#pragma once

namespace pelloran {

enum class Easing { linear, outExpo, inExpo, inOutExpo, outCubic, outCirc, outBack, outBounce, outElastic };

// How far along a tween is when the share `t` of its time has passed. Exactly 0 at 0 and 1 at 1.
double ease(Easing easing, double t);

}  // namespace pelloran
