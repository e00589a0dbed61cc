/*
 * Turns a fighter's stats and type into the text, colours and small images that stand for them.
 * The functions only read the fighter, and the three that draw add at most one image to the group
 * they are given, or none where the mark does not apply.
 */
#include "script/statLook.h"

#include "gen/catalog/Color.h"
#include "imageSheet/sheets.h"
#include "platform/display/Group.h"

namespace pelloran {
namespace {

// "2_3" for the second form of three.
std::string stepOf(const Evolution& evolution) {
  return std::to_string(evolution.num) + "_" + std::to_string(evolution.total);
}

}  // namespace

// Tests for presence, not for zero: a stat of 0 is written "0".
std::string textOf(const ShownStat& stat) { return stat.value ? std::to_string(*stat.value) : "--"; }

Rgb colourOf(ShownStat::Tone tone) {
  switch (tone) {
    case ShownStat::Tone::raised: return Color::blue;
    case ShownStat::Tone::lowered: return Color::red;
    case ShownStat::Tone::capped: return Color::darkviolet;
    // Tones not named above are written in black.
    default: return Color::black;
  }
}

Rgb nameBackColour(const AllyAsset& type) {
  return type.isBomb() ? Color::bombNameBackRed : Color::nameBackBlue;
}

void addHeavyMark(const Group& card, const CharaParam& fighter, Point bottomLeft) {
  if (!fighter.plusHeavy() && !fighter.type->isHeavy) return;
  // A fighter that is heavy on both counts gets one image, the item's.
  card.image(sheet::gen[fighter.plusHeavy() ? "heavyItem_1212" : "heavy_1212"], bottomLeft,
             {.anchor = Anchor::bottomLeft});
}

void addEvolutionMark(const Group& card, const AllyAsset& type, Point bottomLeft) {
  if (!type.evolution) return;
  // The second form of three looks up "2_3_287" here and "b_2_3_4812" for the badge.
  card.image(sheet::evolutionState[stepOf(*type.evolution) + "_287"], bottomLeft,
             {.anchor = Anchor::bottomLeft});
}

void addEvolutionBadge(const Group& page, const AllyAsset& type, Point topLeft) {
  if (!type.evolution) return;
  page.image(sheet::evolutionState["b_" + stepOf(*type.evolution) + "_4812"], topLeft,
             {.anchor = Anchor::topLeft});
}

}  // namespace pelloran
