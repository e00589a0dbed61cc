// A row of pictures that drifts sideways without end, such as the clouds of a battle.
#pragma once

#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/display/Group.h"

namespace pelloran {

struct ScrollingBackGroundParam {
  enum class Direction { moveToLeft, moveToRight };

  std::vector<std::string> img;
  Point at;
  Extent size;         // of one picture
  double time = 1000;  // ms between two moves
  double speed = 0.5;  // units a millisecond
  Direction direction = Direction::moveToLeft;
  double alpha = 1;
  std::optional<int> randomPos;  // it starts up to this far along
};

class ScrollingBackGround : public Group {
 public:
  ScrollingBackGround() = default;
  ScrollingBackGround(const Group& parent, Random& random, const ScrollingBackGroundParam& param);

  Timer timerHandler;  // cancel it to stop the drift
};

}  // namespace pelloran
