// Winding the drum by hand: a finger circles its axle, and two full clockwise turns within one drag
// set it off. Angles are in degrees, clockwise.
#pragma once

#include "platform/Geometry.h"

namespace pelloran {

class GaragaraLsn {
 public:
  // One drag, which begins at `start`.
  GaragaraLsn(Point axle, Point start) : axle_(axle), last_(start) {}

  // Follows the finger, and gives the angle that it swept. Turning back undoes none of the winding.
  double moveTo(Point at);
  bool isWoundUp() const;

 private:
  Point axle_, last_;
  double clockwiseSum_ = 0;
};

}  // namespace pelloran
