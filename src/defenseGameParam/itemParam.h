// The types of equipment: what each does for its wearer and what it sells for. Plovers drop like
// items, but are counters of the saved game and have no row here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "gen/catalog/typeTexts.h"

namespace pelloran {

struct ItemAsset {
  int libNum;  // its cell in the collection, from 1
  std::string_view itemType;
  int rarity;  // 1 to 5
  std::optional<int> plusMaxHP;
  std::optional<int> plusPower;
  std::optional<int> plusSpeed;  // in battle it also shortens attacks by as many thousandths
  bool plusHeavy;
  int sellMoney;

  const TypeText& text() const { return str::item(itemType); }
  // A fighter's stat with this item on, kept within the game's bounds.
  int maxHPWith(int maxHP) const;
  int powerWith(int power) const;
  int speedWith(int speed) const;
};

// Every type, in collection order.
std::span<const ItemAsset> itemParam();
// For an unknown type the first gives null, and the second throws std::out_of_range.
const ItemAsset* findItemAsset(std::string_view itemType);
const ItemAsset& itemAsset(std::string_view itemType);

}  // namespace pelloran
