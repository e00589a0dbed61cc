// The pictures behind the scenery keys of a quest: where they stand and how they move.
#pragma once

#include <optional>
#include <string_view>

#include "defenseGameParam/SceneryKeys.h"
#include "platform/Geometry.h"

namespace pelloran {

// An endless to and fro between a picture's rest pose and that pose plus these amounts.
struct Sway {
  double time;  // ms for each leg
  Point offset;
  double alpha = 0;
};

// A backdrop: a frame of the `world_back` sheet, by its top centre.
struct MountainParam {
  std::string_view path;
  Point at;
  double xMagnif;  // the share of the field's scroll that it follows
  std::optional<Sway> transition;
};

// A frame of the `world_shinrin` sheet laid over each strip of the horizon, by its bottom left corner.
struct WoodFrontTransParam {
  std::string_view path;
  Point offset;  // from the strip's corner
  Sway transition;
};

MountainParam mountainParam(MountType type);
WoodFrontTransParam woodFrontTransParam(WoodFrontTrans type);
// A frame of the `world_shinrin` sheet.
std::string_view woodPath(Wood wood);

}  // namespace pelloran
