/*
 * Checks how the result of a battle is written into the Cont. Each case starts from a fresh Cont,
 * passes a stage, an outcome and the collected spoils to rules::writeResult, and compares money,
 * counts, marks and items afterwards. Spoils can also be filled by store, which sets the times
 * that the items later carry in the bag.
 */
#include <gmock/gmock.h>

#include "defenseGameParam/itemParam.h"
#include "questParam/quests.h"
#include "script/rules/battleResult.h"
#include "support/progress.h"

namespace pelloran {
namespace {

using enum BattleResult::Outcome;
using enum BattleResult::Cause;

TEST(WriteResult, PaysTheTakingsOfAWinAndAlwaysTakesTheFee) {
  const struct {
    const char* stage;
    BattleResult result;
    Money paid;
    bool clears;
  } cases[] = {
      {"1_5", {win, rakujo, false}, 101, true},
      {"1_5", {win, zenmetsu, true}, 151, true},
      {"bonus_kinko", {win, rakujo, true}, 101, false},
      {"1_5", {lose, evacuate}, 0, false},
  };
  for (const auto& [stage, result, paid, clears] : cases) {
    SCOPED_TRACE(paid);
    Cont cont = freshCont();
    Random random;
    const QuestParam& quest = questParam(stage);
    // Each battle brings the same spoils, 101 in money and a gachaItem. After a defeat neither may
    // arrive.
    const Spoils received = rules::writeResult(cont, quest, result, {101, {{"gachaItem", 5}}}, random);

    const int wins = result.isWin() ? 1 : 0;
    EXPECT_EQ(received.getMoney, paid);
    // A fresh Cont has 1000. The fee also goes when nothing was paid, so a defeat costs money.
    EXPECT_EQ(cont.money, 1000 + paid - quest.questMoney);
    EXPECT_EQ(cont.winLose, (WinLose{wins, 1 - wins}));
    EXPECT_EQ(cont.gachaItem, wins);
    EXPECT_EQ(cont.mission.contains(1), result.isWin());
    EXPECT_EQ(cont.questS_clear.contains(stage), clears);
    EXPECT_FALSE(cont.isEndingDue());
  }
}

TEST(WriteResult, KeepsEveryDropEvenInAFullBag) {
  Cont cont = freshCont();
  fillBag(cont, g::itemKeepLimit);
  Spoils spoils;
  for (const char* type : {"evolutionItem", "bunchin", "bonusTicketItem"}) spoils.store(type, 500);
  // The first item keeps 500. The two after it find that time in use and move on by 10, and both
  // may end up at 510.
  EXPECT_THAT(spoils.items, testing::ElementsAre(testing::Field(&DroppedItem::timestamp, 500),
                                                 testing::Field(&DroppedItem::timestamp, 510),
                                                 testing::Field(&DroppedItem::timestamp, 510)));

  Random random;
  rules::writeResult(cont, questParam("1_1"), {win, rakujo}, spoils, random);
  EXPECT_EQ(cont.evolutionItem, 1);
  EXPECT_EQ(cont.bonusTicketItem, 1);
  // The bag was at its limit and still takes the bunchin. The other two drops are plain counters
  // and need no room in it.
  EXPECT_EQ(cont.item.size(), g::itemKeepLimit + 1);
  EXPECT_THAT(cont.item, testing::Contains(testing::Pair(testing::_, ItemRecord{"bunchin", 510})));
  EXPECT_EQ(cont.library.item.at(itemAsset("bunchin").libNum), LibraryMark::isNew);
}

}  // namespace
}  // namespace pelloran
