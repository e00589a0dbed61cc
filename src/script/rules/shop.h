// The shop sells, for white plovers, new fighters of any base form that the player has owned before.
#pragma once

#include <optional>
#include <vector>

#include "defenseGameParam/allyAssetParam.h"
#include "gen/save/SavedGame.h"
#include "script/rules/Refusal.h"

namespace pelloran::rules {

// In collection order.
std::vector<const AllyAsset*> offeredTypes(const Cont& cont);

// Up to five types in the order picked; one may stand in it several times.
class Basket {
 public:
  // In a full basket it takes the last place.
  void add(const AllyAsset& type);
  void clear() { types_.clear(); }

  const std::vector<const AllyAsset*>& types() const { return types_; }
  int totalShirochidori() const;

 private:
  std::vector<const AllyAsset*> types_;
};

// Refuses an empty basket, then too few plovers, then a roster that would overflow.
std::optional<Refusal> checkBuy(const Cont& cont, const Basket& basket);
[[nodiscard]] std::optional<Refusal> buy(Cont& cont, const Basket& basket, Random& random, UnixTime now);

}  // namespace pelloran::rules
