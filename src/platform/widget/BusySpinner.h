// The looping picture that says "wait": a run of a sheet's frames.
#pragma once

#include "platform/display/Group.h"

namespace pelloran {

struct BusySpinnerParam {
  int startFrame = 1;
  int count = 1;
  double time = 1000;  // ms a cycle
};

class BusySpinner : public Sprite {
 public:
  BusySpinner() = default;
  BusySpinner(const Group& parent, Point at, const ImageSheet& sheet, BusySpinnerParam param);

  void start() const { play(); }
  void stop() const { pause(); }
};

}  // namespace pelloran
