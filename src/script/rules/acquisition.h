// How fighters and items come to be owned, whether from the fresh game, the shop, a drum or a battle.
// A type owned for the first time is marked new in its collection. No price or limit is checked here.
#pragma once

#include <string_view>

#include "gen/save/SavedGame.h"

namespace pelloran {

struct AllyAsset;
struct ItemAsset;

namespace rules {

// Stores a fighter of a base form, with that form's starting stats and a luck of 1.
CharaRecord& enlist(Cont& cont, const OrgId& id, const AllyAsset& type, std::string_view name, UnixTime now);

// Enlists one whose name, id and (for a bomb) luck are drawn. Gives its id.
OrgId addFighter(Cont& cont, const AllyAsset& type, Random& random, UnixTime now);

// Gives the item's id.
OrgId addItem(Cont& cont, const ItemAsset& type, Random& random, UnixTime acquired);

}  // namespace rules
}  // namespace pelloran
