// A shower of rain or confetti made of plain shapes, clipped to a box. No screen uses it at present.
#pragma once

#include <string>

#include "platform/Random.h"
#include "platform/display/Group.h"

namespace pelloran {

struct DropSettings {
  enum class Type { rain, confetti };

  Type type = Type::rain;
  Point at;
  Extent size;
  int volume = 100;    // pieces
  double time = 1000;  // of an average fall
  double rotation = 0;
  double alpha = 0.5;
  std::optional<int> xMargin;        // confetti drifts up to half of this to either side, and turns
  std::string tweenTag = "rainTag";  // pauses or cancels the whole shower
};

Group Drop(const Group& parent, Random& random, const DropSettings& param);

}  // namespace pelloran
