// Selling fighters and items. Each fetches its type's price, however much it was trained.
// After a sale the picks name things that are gone: clear them.
#pragma once

#include <optional>

#include "script/rules/Picks.h"
#include "script/rules/Refusal.h"

namespace pelloran::rules {

// Whether a fighter may be sold or used up: it is owned, not locked, and in no deck.
bool isExpendable(const Cont& cont, const OrgId& charaOrgId);

Money charaSellTotal(const Cont& cont, const Picks& fighters);
// Refuses when nothing is picked.
std::optional<Refusal> checkSellCharas(const Cont& cont, const Picks& fighters);
// What they wore stays owned. Marks its mission.
[[nodiscard]] std::optional<Refusal> sellCharas(Cont& cont, const Picks& fighters);

Money itemSellTotal(const Cont& cont, const Picks& items);
// If so, the player is asked first.
bool isAnyWorn(const Cont& cont, const Picks& items);
// Refuses when nothing is picked.
std::optional<Refusal> checkSellItems(const Cont& cont, const Picks& items);
// Takes them off their wearers. Marks its mission.
[[nodiscard]] std::optional<Refusal> sellItems(Cont& cont, const Picks& items);

}  // namespace pelloran::rules
