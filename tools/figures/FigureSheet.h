// Contact sheets of characters, assembled and posed by the game's own rig code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelloran {

struct FigureSheet {
  std::vector<std::string_view> charaTypes;
  std::optional<std::string_view> itemType;  // worn by every fighter who can
  double zoom = 2;

  // A row for each character and attack pattern: at rest, walking, in each phase of its attack, cheering and
  // leaving, then its shots.
  void drawPoses(const std::string& file) const;
  // Everyone who has pictures at rest, side by side, each with the room it needs.
  void drawLineUp(const std::string& file) const;
};

}  // namespace pelloran
