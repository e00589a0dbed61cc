/*
 * Sells two kinds of upgrade by one pattern: a price function gives a sum or nothing, checkPrice
 * turns that into a refusal or none, and the purchase pays and raises the level. Each price
 * depends on the present level, so paying must come before raising.
 */
#include "script/rules/fortress.h"

#include "gen/catalog/g.h"
#include "gen/catalog/str.h"
#include "kamehamehaParam/kamehamehaTypeParam.h"
#include "script/rules/goals.h"

namespace pelloran::rules {
namespace {

std::optional<Refusal> checkPrice(const Cont& cont, std::optional<Money> price) {
  // No price means nothing is left to buy. Money equal to the price is enough.
  if (!price) return Refusal{str::notOffered};
  if (cont.money < *price) return Refusal{str::tarinaiMoney};
  return std::nullopt;
}

}  // namespace

std::optional<Money> queenMaxHPUp(int maxHP) {
  // A step landing exactly on the ceiling is still sold. At 100 HP it costs 10000 / 50 + 1000 =
  // 1200.
  if (maxHP + queenHPStep > g::highestQueenMaxHP) return std::nullopt;
  // In whole numbers: times 0.02 comes out one too low at 820 and 1640.
  return Money{maxHP} * maxHP / 50 + 1000;
}

std::optional<Refusal> checkRaiseQueenHP(const Cont& cont) {
  return checkPrice(cont, queenMaxHPUp(cont.queen.maxHP));
}

std::optional<Refusal> raiseQueenHP(Cont& cont) {
  if (const auto refusal = checkRaiseQueenHP(cont)) return refusal;
  cont.money -= *queenMaxHPUp(cont.queen.maxHP);
  cont.queen.maxHP += queenHPStep;
  return std::nullopt;
}

std::optional<Money> nextKamehamehaPrice(const Cont& cont) {
  // Each entry holds the price of the one after it: with one released, entry 0 prices the second.
  // The count must therefore be at least 1.
  return kamehamehaTypeParam()[cont.releaseKamehameha - 1].money;
}

std::optional<Refusal> checkReleaseKamehameha(const Cont& cont) {
  return checkPrice(cont, nextKamehamehaPrice(cont));
}

std::optional<Refusal> releaseKamehameha(Cont& cont) {
  if (const auto refusal = checkReleaseKamehameha(cont)) return refusal;
  cont.money -= *nextKamehamehaPrice(cont);
  ++cont.releaseKamehameha;
  mark(cont, Mission::releaseKamehameha);
  return std::nullopt;
}

}  // namespace pelloran::rules
