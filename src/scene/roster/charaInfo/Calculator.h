// A number set digit by digit, with an arrow above and below each: the money of a training, or a speed.
#pragma once

#include "gen/catalog/Sounds.h"
#include "gen/widget/Imaber.h"

namespace pelloran {

class Calculator {
 public:
  struct Param {
    Point at;  // its centre
    int columns;
    int lowest = 0;
    int highest;
    int value = 0;
    Callback onUpdate;  // after every press of an arrow
  };

  Calculator(Sounds& sounds, const Group& parent, Param param);
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  int get() const { return param_.value; }

 private:
  void addArrow(Sounds& sounds, double x, int step);

  Param param_;
  Owned<Group> view_;
  Imaber digits_;
};

}  // namespace pelloran
