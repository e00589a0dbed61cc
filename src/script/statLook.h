// How a fighter's stats are written and marked, alike on every card and page.
#pragma once

#include <string>

#include "platform/Geometry.h"
#include "script/rules/getCharaParam.h"

namespace pelloran {

class Group;

// Its number, or "--" for a stat that the fighter lacks.
std::string textOf(const ShownStat& stat);
Rgb colourOf(ShownStat::Tone tone);
// Of the plate beneath its name: bombs have their own.
Rgb nameBackColour(const AllyAsset& type);
// The small weight of a fighter that is never knocked back. An item's comes before the type's own.
void addHeavyMark(const Group& card, const CharaParam& fighter, Point bottomLeft);

// Its place in its evolution line, if it has one: small for a card, large for a page.
void addEvolutionMark(const Group& card, const AllyAsset& type, Point bottomLeft);
void addEvolutionBadge(const Group& page, const AllyAsset& type, Point topLeft);

}  // namespace pelloran
