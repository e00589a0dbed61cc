// The unseen area above the deck bar by which a field wider than the screen is dragged sideways.
#pragma once

#include "defenseGame/background/Sky.h"

namespace pelloran {

class Sensor {
 public:
  Sensor(const Group& parent, Group worldGrp, const Sky& sky, double gameWidth);
  Sensor(const Sensor&) = delete;
  Sensor& operator=(const Sensor&) = delete;

  // Turning it off also lets go of a drag that is under way.
  void setEnabled(bool isEnabled) const;

 private:
  bool onTouch(const Touch& touch);

  Group worldGrp_;
  const Sky& sky_;
  double leftmostX_;
  Owned<Shape> area_;
  double lastX_ = 0;
};

}  // namespace pelloran
