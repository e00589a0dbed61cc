/*
 * Turns a finished battle into changes of the saved game. Drops gather in the spoils first, each
 * dated on arrival. The booking then takes the fee whatever the outcome, and only a win goes on to
 * hand out drops, money and goals.
 */
#include "script/rules/battleResult.h"

#include <algorithm>

#include "defenseGameParam/itemParam.h"
#include "questParam/QuestContentParam.h"
#include "questParam/QuestParam.h"
#include "script/rules/acquisition.h"
#include "script/rules/goals.h"

namespace pelloran {

void Spoils::store(std::string_view itemType, UnixTime now) {
  constexpr UnixTime tieBreak = 10;
  const bool isTaken = std::ranges::find(items, now, &DroppedItem::timestamp) != items.end();
  // Two drops at 100 are dated 100 and 110.
  items.push_back({itemType, isTaken ? now + tieBreak : now});
}

namespace rules {
namespace {

void receive(Cont& cont, const DroppedItem& drop, Random& random) {
  if (drop.itemType == "gachaItem") {
    ++cont.gachaItem;
  } else if (drop.itemType == "evolutionItem") {
    ++cont.evolutionItem;
  } else if (drop.itemType == "bonusTicketItem") {
    ++cont.bonusTicketItem;
  } else {
    // Anything but the three counters must name an item type, and only here is the drop's date
    // used.
    addItem(cont, itemAsset(drop.itemType), random, drop.timestamp);
  }
}

}  // namespace

bool earnsNoDamageBonus(const QuestParam& quest, const BattleResult& result) {
  return result.isWin() && result.isQueenUndamaged && !quest.isBonus();
}

Spoils writeResult(Cont& cont, const QuestParam& quest, const BattleResult& result, Spoils spoils,
                   Random& random) {
  cont.money -= quest.questMoney;
  // A skip would count as a loss too, so it must not be passed in.
  if (!result.isWin()) {
    ++cont.winLose.lose;
    return {};
  }

  ++cont.winLose.win;
  if (!quest.isBonus()) cont.questS_clear.insert(quest.questS_id);
  for (const DroppedItem& drop : spoils.items) receive(cont, drop, random);
  // Multiplying first keeps the half in whole numbers: 101 becomes 151. This precedes the payment,
  // so the returned spoils show the sum really paid.
  if (earnsNoDamageBonus(quest, result)) spoils.getMoney = spoils.getMoney * 3 / 2;
  cont.money += spoils.getMoney;
  markWinGoals(cont, quest.questS_id, quest.isBonus());
  if (quest.questS_id == QuestContentParam::lastStage().questS_id) cont.isLastQuestClear = true;
  return spoils;
}

}  // namespace rules
}  // namespace pelloran
