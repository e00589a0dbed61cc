/*
 * Lists the types on sale, gathers picks in a basket and exchanges the whole basket for new
 * fighters. `buy` repeats `checkBuy` itself, so a refusal leaves both the plovers and the roster
 * as they were.
 */
#include "script/rules/shop.h"

#include "gen/catalog/g.h"
#include "gen/catalog/str.h"
#include "script/rules/Picks.h"
#include "script/rules/acquisition.h"

namespace pelloran::rules {

std::vector<const AllyAsset*> offeredTypes(const Cont& cont) {
  std::vector<const AllyAsset*> offered;
  for (const AllyAsset& type : allyAssetParam()) {
    // The list points into `allyAssetParam()` and copies nothing.
    if (!type.isEvolved() && cont.library.chara.contains(type.libNum)) offered.push_back(&type);
  }
  return offered;
}

void Basket::add(const AllyAsset& type) {
  // With A, B, C, D, E in the basket, adding F gives A, B, C, D, F.
  if (types_.size() == pickLimit) types_.pop_back();
  types_.push_back(&type);
}

int Basket::totalShirochidori() const {
  int total = 0;
  for (const AllyAsset* type : types_) total += type->buyShirochidori.value();
  return total;
}

std::optional<Refusal> checkBuy(const Cont& cont, const Basket& basket) {
  if (basket.types().empty()) return Refusal{str::notSelectedChara};
  if (cont.gachaItem < basket.totalShirochidori()) return Refusal{str::tarinaiShirochidori};
  // Filling the roster exactly to the limit is allowed.
  if (std::ssize(cont.chara) + std::ssize(basket.types()) > g::charaKeepLimit) return Refusal{str::ooiChara};
  return std::nullopt;
}

std::optional<Refusal> buy(Cont& cont, const Basket& basket, Random& random, UnixTime now) {
  if (const auto refusal = checkBuy(cont, basket)) return refusal;
  cont.gachaItem -= basket.totalShirochidori();
  for (const AllyAsset* type : basket.types()) addFighter(cont, *type, random, now);
  return std::nullopt;
}

}  // namespace pelloran::rules
