// The two lottery drums: what they hold, and what one turn costs and brings.
#pragma once

#include <optional>
#include <string_view>

#include "gen/save/SavedGame.h"
#include "script/rules/Refusal.h"

namespace pelloran {

struct AllyAsset;
struct ItemAsset;

namespace rules {

enum class Drum { chara, item };

// In white plovers.
int priceOf(Drum drum);
// Refuses too few plovers, then a full roster or bag.
std::optional<Refusal> checkDraw(const Cont& cont, Drum drum);
// Pays, adds the prize, marks the collection and the daily task, and gives the new fighter's or item's id.
// Save at once, before the drum turns.
Outcome<OrgId> draw(Cont& cont, Drum drum, Random& random, UnixTime now);

// What a draw brought, as the drum shows it.
struct Prize {
  std::string_view type;  // a `charaType` or an `itemType`
  std::string_view typeName;
  int rarity;
};

Prize prizeOf(const Cont& cont, Drum drum, const OrgId& drawn);

// The prize alone. Both reseed the generator from the clock's second.
const AllyAsset& getGachaCharaType(Random& random, UnixTime now);
const ItemAsset& getGachaItemType(Random& random, UnixTime now);

}  // namespace rules
}  // namespace pelloran
