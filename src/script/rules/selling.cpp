/*
 * Turns picked fighters and items into money at the prices of their types. Each sale runs its own
 * check first and changes nothing when refused; otherwise it adds the total, erases the records
 * and marks its mission. Fighters must be expendable, whereas a worn item may be sold and is taken
 * off on the way.
 */
#include "script/rules/selling.h"

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/str.h"
#include "script/rules/fighterCare.h"
#include "script/rules/goals.h"

namespace pelloran::rules {

bool isExpendable(const Cont& cont, const OrgId& charaOrgId) {
  const auto fighter = cont.chara.find(charaOrgId);
  // An id that is not owned gives false here, so the checks can take stale picks.
  return fighter != cont.chara.end() && !fighter->second.isLock && cont.decksHolding(charaOrgId).empty();
}

Money charaSellTotal(const Cont& cont, const Picks& fighters) {
  Money total = 0;
  for (const OrgId& id : fighters.ids()) total += allyAsset(cont.chara.at(id).CT).sellMoney;
  return total;
}

std::optional<Refusal> checkSellCharas(const Cont& cont, const Picks& fighters) {
  if (fighters.empty()) return Refusal{str::notSelectedChara};
  for (const OrgId& id : fighters.ids()) {
    // One unfit fighter refuses the whole sale.
    if (!isExpendable(cont, id)) return Refusal{str::notOffered};
  }
  return std::nullopt;
}

std::optional<Refusal> sellCharas(Cont& cont, const Picks& fighters) {
  if (const auto refusal = checkSellCharas(cont, fighters)) return refusal;
  // Must come before the erasing, since the total reads each fighter's type from its record.
  cont.money += charaSellTotal(cont, fighters);
  for (const OrgId& id : fighters.ids()) cont.chara.erase(id);
  mark(cont, Mission::sellChara);
  return std::nullopt;
}

Money itemSellTotal(const Cont& cont, const Picks& items) {
  Money total = 0;
  for (const OrgId& id : items.ids()) total += itemAsset(cont.item.at(id).IT).sellMoney;
  return total;
}

bool isAnyWorn(const Cont& cont, const Picks& items) {
  return std::ranges::any_of(items.ids(), [&](const OrgId& id) { return cont.wearerOf(id).has_value(); });
}

std::optional<Refusal> checkSellItems(const Cont& cont, const Picks& items) {
  if (items.empty()) return Refusal{str::notSelectedItem};
  for (const OrgId& id : items.ids()) {
    if (!cont.item.contains(id)) return Refusal{str::notOffered};
  }
  return std::nullopt;
}

std::optional<Refusal> sellItems(Cont& cont, const Picks& items) {
  if (const auto refusal = checkSellItems(cont, items)) return refusal;
  cont.money += itemSellTotal(cont, items);
  for (const OrgId& id : items.ids()) {
    // The wearer is sought and relieved before the item goes, so that no fighter is left wearing
    // something that is not owned.
    if (const auto wearer = cont.wearerOf(id)) takeOffItem(cont, *wearer);
    cont.item.erase(id);
  }
  mark(cont, Mission::sellItem);
  return std::nullopt;
}

}  // namespace pelloran::rules
