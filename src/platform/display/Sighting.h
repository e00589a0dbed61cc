// What a player can see on the stage, for the driver and for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace pelloran {

class Stage;

struct Sighting {
  enum class Kind { picture, text };

  Kind kind;
  std::string name;  // a frame's name, a picture's path or a whole text
  Bounds bounds;     // on the stage
  Bounds visible;    // the part of it that the screen and its containers leave
  double alpha;
  bool isCutOff = false;  // a text that does not fit its box
};

// Bottom to top. Whatever is transparent, hidden or wholly off the screen is left out, and so is
// everything of another name if one is given.
std::vector<Sighting> sightings(const Stage& stage, std::string_view onlyName = {});

}  // namespace pelloran
