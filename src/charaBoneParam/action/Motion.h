// The words in which a character type describes how it moves. Times are ms, angles degrees clockwise.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "charaBoneParam/Rig.h"

namespace pelloran {

// Where a part goes. `x` and `y` are offsets from its rest position; the others are absolute. What is
// absent stays as it is.
struct Pose {
  std::optional<double> x, y;
  std::optional<double> scale, xScale, yScale;
  std::optional<double> rotation;
  int iterations = 1;  // the move is made this many times over, sharing the time
};

struct PartPose {
  Part part;
  Pose pose;
};

// One part's share in a walk: it goes to `outward`, then to `inward`, and so on.
struct Stride {
  Part part;
  Pose outward, inward;
  bool isRolling = false;  // a wheel: the rotations add up
};

// A sprite also plays its walk frames. A figure with neither strides nor a sprite glides.
struct Walk {
  double time = 0;  // of half a swing
  std::vector<Stride> strides;
  std::optional<double> fluctuate;  // the whole figure bounces this high
};

// The starts of the three phases of an attack, and the end of the last.
enum class Moment { standby, exec, back, finish };

// A part is hidden and its stand-in, if it has one, shown.
struct ImageSwap {
  std::optional<Part> standIn;
  Moment from = Moment::exec;
  std::optional<Moment> until;  // absent: until the figure next comes to rest
};

// One part's share in an attack. The wind-up is linear; the blow and the recovery ease out.
struct Swing {
  Part part;
  Pose standby, exec, back;
  std::optional<ImageSwap> swap;
};

// Hovering, which goes on whatever else the figure does.
struct SkyBob {
  Part part = Part::bone;
  double time = 400;  // of one leg
};

// Smoke or dust in front of the figure. It runs until the figure next comes to rest.
struct Puff {
  enum class When { walk, exec };

  std::string_view path;  // of its particle settings
  Point at;
  When when = When::exec;
};

}  // namespace pelloran
