// One fighter as the menus show it: its own stats, its type and its item, kept apart, and the one
// calculator that puts them together for cards, deck slots and the detail pages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/save/SavedGame.h"

namespace pelloran {

// What a fighter can train, in the order in which every screen lists it.
enum class Stat { maxHP, power, speed };
inline constexpr Stat allStats[] = {Stat::maxHP, Stat::power, Stat::speed};

// The ceiling of training.
int highest(Stat stat);
// Nothing when the item leaves that stat alone.
std::optional<int> plusOf(const ItemAsset& item, Stat stat);

// A stat with the worn item counted in.
struct ShownStat {
  enum class Tone {
    plain,    // black
    raised,   // by the item: blue
    lowered,  // by the item: red
    capped,   // at its ceiling: dark violet
  };

  std::optional<int> value;  // absent: shown as "--"
  Tone tone = Tone::plain;

  bool operator==(const ShownStat&) const = default;
};

struct CharaParam {
  // Never null. Rarity, grades, knock-back, evolution, and `charaType`, which names the figure.
  const AllyAsset* type;
  std::string name;
  int luck = 1;
  std::optional<int> maxHP;  // a bomb has none
  std::optional<int> power;  // a wall has none
  int speed = 0;
  const ItemAsset* item = nullptr;  // null: wears nothing. Set it to show another item, or none.

  // Without the item.
  std::optional<int> own(Stat stat) const;
  // What a new fighter of its evolution line starts with.
  std::optional<int> def(Stat stat) const;
  // The training grade, from 1 to 4. Nothing for a stat that the type cannot train.
  std::optional<int> growth(Stat stat) const;
  // The item's modifier, even of a stat that the fighter lacks.
  std::optional<int> plus(Stat stat) const { return item ? plusOf(*item, stat) : std::nullopt; }
  ShownStat shown(Stat stat) const;
  ShownStat shownLuck() const;
  bool plusHeavy() const { return item && item->plusHeavy; }
};

// Throws std::out_of_range unless the fighter is owned. With `asType` it keeps its name, stats and item
// but appears as that type, as it did before an evolution.
CharaParam getCharaParam(const Cont& cont, const OrgId& charaOrgId,
                         std::optional<std::string_view> asType = std::nullopt);

// A nameless fighter with its line's starting stats, for the shop.
CharaParam getCharaParam(const AllyAsset& type);

}  // namespace pelloran
