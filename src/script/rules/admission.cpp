/*
 * Decides whether a deck may enter a stage, and draws the bonus stage. The checks only read the
 * saved game and build on one another; the first that fails gives the notice, so their order
 * decides what the player is told. `drawBonusStage` alone changes anything.
 */
#include "script/rules/admission.h"

#include "gen/catalog/g.h"
#include "gen/catalog/str.h"
#include "questParam/QuestParam.h"
#include "script/rules/goals.h"

namespace pelloran::rules {
namespace {

// Out of a hundred; the rest is the plain money box.
constexpr int redKinkoChance = 3;
constexpr int manimaniChance = 30;

}  // namespace

std::optional<Refusal> checkItemRoom(const Cont& cont) {
  // Reaching the limit already refuses, because there must be room for one more.
  if (std::ssize(cont.item) >= g::itemKeepLimit) return Refusal{str::ooiItem};
  return std::nullopt;
}

std::optional<Refusal> checkTrial(const Cont& cont, int deckNum) {
  if (cont.deckMembers(deckNum).empty()) return Refusal{str::noChara};
  return std::nullopt;
}

std::optional<Refusal> checkChallenge(const Cont& cont, int deckNum, const QuestParam& quest) {
  if (const auto refusal = checkTrial(cont, deckNum)) return refusal;
  // A deck of exactly the limit may enter, and so may a player whose money just equals the fee.
  // The fee is only compared here, not taken.
  if (std::ssize(cont.deckMembers(deckNum)) > quest.allyLimit.value_or(g::charaDeckTotal)) {
    return Refusal{str::ooiChara};
  }
  if (cont.money < quest.questMoney) return Refusal{str::tarinaiMoney};
  return std::nullopt;
}

bool needsBattleHelp(const Cont& cont, const QuestParam& quest) {
  return isOpen(cont, Mission::win) || (quest.isBonus() && isOpen(cont, Mission::winBonus));
}

std::optional<Refusal> checkBonusStage(const Cont& cont) {
  // With a full store and no ticket, the player hears about the store.
  if (const auto refusal = checkItemRoom(cont)) return refusal;
  if (cont.bonusTicketItem < 1) return Refusal{str::needKichidori};
  return std::nullopt;
}

Outcome<BonusStage> drawBonusStage(Cont& cont, Random& random) {
  // Has to come before the ticket is taken: a refusal then costs nothing, and the count cannot
  // fall below 0.
  if (const auto refusal = checkBonusStage(cont)) return *refusal;
  --cont.bonusTicketItem;
  const int roll = random.between(1, 100);
  // Rolls 1 to 3 give the red box, 4 to 33 the second stage and 34 to 100 the last.
  if (roll <= redKinkoChance) return BonusStage{"bonus_kinkoRed", str::questViewName::kinkoRed};
  if (roll <= redKinkoChance + manimaniChance)
    return BonusStage{"bonus_manimani", str::questViewName::manimani};
  return BonusStage{"bonus_kinko", str::questViewName::kinko};
}

}  // namespace pelloran::rules
