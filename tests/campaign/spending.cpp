/*
 * Spends what the battles brought in, one errand after another, and decides each purchase from the
 * progress as it stands at that moment. White plovers go first, because new fighters can change
 * who is in the squad; gear and clearing out follow, and money is spent last. The squad is chosen
 * afresh in each step that needs it, so a list of its members must not be carried from one step to
 * the next.
 */
#include "campaign/spending.h"

#include <algorithm>

#include "campaign/Player.h"
#include "campaign/errands.h"
#include "campaign/squad.h"
#include "script/rules/fighterCare.h"
#include "script/rules/fortress.h"
#include "script/rules/goals.h"
#include "script/rules/selling.h"

namespace pelloran {
namespace {

using rules::DairyTask;
using rules::Drum;

constexpr Money feesPerStageCleared = 30;  // what is kept back grows as the fees do
constexpr int specialAttacksWanted = 7;
// The largest share of the purse that one purchase may take.
constexpr double specialAttackShare = 0.4, fortressShare = 0.04;
constexpr Money combiningPurse = 8000;

// With 12 stages cleared, 360 is held back, so a purse of 1000 has 640 to spare. It can fall below
// zero.
Money spareMoney(const Cont& cont) {
  return cont.money - feesPerStageCleared * std::ssize(cont.questS_clear);
}

bool isOpen(const Cont& cont, DairyTask task) {
  return !rules::markOf(cont, rules::GoalList::dairy, static_cast<int>(task));
}

// A fighter a day for its task, then the squad's open places, and the rest on items.
void spendWhitePlovers(Player& player) {
  const Cont& cont = player.progress();
  // The check gives a reason against the draw, so an empty answer means go ahead.
  if (isOpen(cont, DairyTask::drawChara) && !rules::checkDraw(cont, Drum::chara))
    errand::draw(player, Drum::chara, 1);
  while (const AllyAsset* recruit = wantedRecruit(cont)) {
    // A recruit that is still too dear ends the spending here, so the plovers are saved up for it
    // and not drawn away on items.
    if (cont.gachaItem < recruit->buyShirochidori) return;
    errand::buy(player, *recruit);
  }
  if (const int times = cont.gachaItem / rules::priceOf(Drum::item)) errand::draw(player, Drum::item, times);
}

void improveSquad(Player& player) {
  const Cont& cont = player.progress();
  // Evolving comes before the items are shared out, because their worth is reckoned from the
  // fighter's own stats.
  for (const OrgId& id : chooseSquad(cont)) {
    if (!rules::checkEvolve(cont, id)) errand::evolve(player, id);
  }
  for (const auto& [fighter, item] : shareOutItems(cont)) {
    if (cont.chara.at(fighter).EI != item) errand::equip(player, fighter, item);
  }
}

// Once a day a bomb is fed to the leader. Everyone else outside the squad is sold.
void clearOutFighters(Player& player) {
  const Cont& cont = player.progress();
  const std::vector<OrgId> squad = chooseSquad(cont);
  // Called twice, since combining uses up a fighter and the first list is then out of date.
  const auto spares = [&] {
    std::vector<OrgId> ids;
    for (const auto& [id, fighter] : cont.chara) {
      if (rules::isExpendable(cont, id) && std::ranges::count(squad, id) == 0) ids.push_back(id);
    }
    return ids;
  };
  const auto isBomb = [&](const OrgId& id) { return allyAsset(cont.chara.at(id).CT).isBomb(); };
  for (const OrgId& id : spares()) {
    if (isBomb(id) && isOpen(cont, DairyTask::composite) && spareMoney(cont) >= combiningPurse)
      errand::combine(player, squad.front(), id);
  }
  std::vector<OrgId> unwanted = spares();
  // Bombs left over are kept, to be fed to the leader on another day.
  std::erase_if(unwanted, isBomb);
  if (!unwanted.empty()) errand::sellFighters(player, unwanted);
}

void clearOutItems(Player& player) {
  // Gathered before the first sale, because selling takes entries out of the map being read.
  std::vector<OrgId> unworn;
  for (const auto& [id, item] : player.progress().item) {
    if (!player.progress().wearerOf(id)) unworn.push_back(id);
  }
  if (!unworn.empty()) errand::sellItems(player, unworn);
}

void improveFortress(Player& player) {
  const Cont& cont = player.progress();
  // With 10000 to spare, a special attack may cost up to 4000 and a fortress raise up to 400. No
  // price means nothing left to buy, which ends the loop. The purse is read again each time, so
  // the limit shrinks with every purchase.
  const auto isCheap = [&](std::optional<Money> price, double share) {
    return price && static_cast<double>(*price) <= share * static_cast<double>(spareMoney(cont));
  };
  while (cont.releaseKamehameha < specialAttacksWanted &&
         isCheap(rules::nextKamehamehaPrice(cont), specialAttackShare)) {
    errand::releaseSpecialAttack(player);
  }
  while (isCheap(rules::queenMaxHPUp(cont.queen.maxHP), fortressShare)) errand::raiseFortress(player);
}

void trainSquad(Player& player) {
  // Squad and offers are matched by position, so both are taken before any training: points gained
  // could reorder the squad.
  const std::vector<OrgId> squad = chooseSquad(player.progress());
  const std::vector<rules::PerStat> offers =
      shareOutTraining(player.progress(), spareMoney(player.progress()));
  for (std::size_t index = 0; index < squad.size(); ++index) {
    if (offers[index].total() > 0) errand::train(player, squad[index], offers[index]);
  }
}

}  // namespace

void growStronger(Player& player) {
  errand::claimRewards(player);
  spendWhitePlovers(player);
  improveSquad(player);
  clearOutFighters(player);
  clearOutItems(player);
  // A second round, for goals met by the drawing, evolving and combining above; its rewards can
  // still be spent below.
  errand::claimRewards(player);
  improveFortress(player);
  trainSquad(player);
}

}  // namespace pelloran
