// The special attack's gauge and button. The gauge fills while the launch pad is idle; once it is full
// the button lights up, and a tap empties the gauge and fires the pad.
#pragma once

#include <functional>

#include "script/HPBar.h"

namespace pelloran {

class LaunchPad;
class Sounds;

class KamehamehaGauge {
 public:
  // The button works only while `mayFire` says so. Both leave the stage when this ends.
  KamehamehaGauge(const Group& parent, Sounds& sounds, LaunchPad& pad, std::function<bool()> mayFire);

  // One frame of a running battle.
  void refresh();

 private:
  void setLit(bool isLit);
  void onTap();

  Sounds& sounds_;
  LaunchPad& pad_;
  std::function<bool()> mayFire_;
  Owned<Sprite> button_;
  Owned<HPBar> bar_;
  int frame_ = 0;
  int value_ = 0;
  bool isTapEnabled_ = false;
};

}  // namespace pelloran
