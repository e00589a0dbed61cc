// A fighter or an item, drawn in full: the figure, the numbers and marks of a fighter's details, and an
// item's modifiers. A view is never updated: after a change, remove it and draw another.
#pragma once

#include <array>

#include "charaBoneParam/Figure.h"
#include "script/rules/getCharaParam.h"

namespace pelloran {

// One place for each `Stat`, in their order.
using StatPlaces = std::array<Point, std::size(allStats)>;

constexpr Point placeOf(const StatPlaces& places, Stat stat) {
  return places[static_cast<std::size_t>(stat)];
}

// Alive and wearing its item, with its shadow at `at`. It stands until it is told to walk.
Figure charaFigure(const Group& parent, Point at, const CharaParam& fighter, Json& json);
// Nothing for a stat that the fighter cannot train.
void addGrowthMark(const Group& parent, const CharaParam& fighter, Stat stat, Point topLeft);
// White and bold, from the middle of its left edge.
Text typeNameText(const Group& parent, const AllyAsset& type, Point at);

// A modifier as it is written: "+40" in blue, "-40" in red, and "--" in black for none.
struct ModifierLook {
  explicit ModifierLook(std::optional<int> plus);

  std::string text;
  Rgb colour;
};

struct CharaViewLayout {
  Point name, typeName;                                 // the middle of the left edge
  StatPlaces growth;                                    // top left
  Point heavyIcon, evolutionState, evolutionCharaType;  // top left
  StatPlaces stat;                                      // top right, of digits 24 high
  Point blowPower, luck;                                // likewise
  StatPlaces def, plus;                                 // the middle of the right edge
  Point itemIcon, plusHeavy;                            // centre
};

// Everything about a fighter but its figure.
Group getCharaParamView(const Group& parent, const CharaParam& fighter, const CharaViewLayout& layout);

struct ItemViewLayout {
  Point icon, heavy;  // centre
  StatPlaces plus;    // the middle of the right edge
};

// An item's icon and modifiers. Null gives the empty icon.
Group getItemIconParamView(const Group& parent, const ItemAsset* item, const ItemViewLayout& layout);

}  // namespace pelloran
