// What the one pointer does, as a node hears it.
//
// A touch goes to the topmost listener under it, then on down until one consumes it. A tap is a
// separate event with its own way down: it follows the `ended` of a touch that never strayed more
// than `tapSlop` from where it began, and passes nodes that listen only for touches.
#pragma once

#include <functional>

#include "platform/Geometry.h"

namespace pelloran {

inline constexpr double tapSlop = 10;

enum class TouchPhase { began, moved, ended, cancelled };

// Positions are on the stage, whatever group the listener is in.
struct Touch {
  TouchPhase phase = TouchPhase::began;
  Point at;
  Point start;
};

// True consumes the event; false passes it to whatever lies beneath.
using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(Point at)>;

}  // namespace pelloran
