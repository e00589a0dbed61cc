// What the player's gestures do during a battle.
#include <gmock/gmock.h>

#include <set>

#include "defenseGame/chara/Ally.h"
#include "defenseGame/deck/DeckBar.h"
#include "defenseGameParam/itemParam.h"
#include "support/Arena.h"
#include "support/progress.h"

namespace pelloran {
namespace {

class Commands : public testing::Test, public Arena {
 protected:
  // Nobody comes for a long time.
  static QuestParam quietQuest() {
    QuestParam quest = questOf({{"e_mango"}});
    quest.enemyRefreshCount = 100000;
    return quest;
  }
  Ally& fighter(int slot) { return *field().fieldAllies.at(slot); }
  // Gestures number the slots from 1 while slots() counts from 0, so slot(1) reads element 0.
  DeckSlot& slot(int index) { return *game().level().deck().slots().at(index - 1); }
  double distanceWalked(int slot, int frames) {
    const double from = fighter(slot).body().x();
    tick(frames);
    return fighter(slot).body().x() - from;
  }
};

TEST_F(Commands, AFighterWalksStopsGoesOnAndIsHeldBeforeTheFortress) {
  embed(quietQuest());
  const Point card = DeckBar::slotCentre(1);
  // None of these three orders may move a resting fighter: the drag is only 20 long, and there is
  // nobody out to call home or to stop.
  drag(card, card + Point{20, 0});
  callHome(1);
  stop(1);
  tick(5);
  ASSERT_TRUE(field().fieldAllies.empty()) << "a resting fighter heeds only a long drag to the right";

  sendOut(1);
  tick(5);
  EXPECT_NEAR(distanceWalked(1, 10), 12, 0.1);
  stop(1);
  EXPECT_TRUE(sees("r_stop_4824"));
  EXPECT_EQ(distanceWalked(1, 200), 0);
  sendOut(1);
  EXPECT_NEAR(distanceWalked(1, 10), 12, 0.1);

  tick(600);
  const TerminusWalls::Wall wall = field().quest.terminusWall().right;
  // The wall's x is its centre, so its near face lies half its width before it, and the fighter
  // halts 12 short of that. The tolerance of 1.3 is just over one frame's walk of 1.2.
  EXPECT_NEAR(fighter(1).body().x() + 12, wall.x - wall.w / 2, 1.3);
  EXPECT_GT(field().shotsFired, 0);
}

TEST_F(Commands, TheLimitCountsOnlyThoseWhoStillFight) {
  QuestParam quest = quietQuest();
  quest.allyLimit = 1;
  embed(quest);
  sendOut(1);
  sendOut(2);
  tick(200);
  sendOut(2);
  EXPECT_FALSE(slot(2).runningType());

  callHome(1);
  // Calling the first fighter home frees its place at once, before it has arrived, so the second
  // may now leave.
  sendOut(2);
  sendOut(1);
  EXPECT_EQ(slot(2).runningType(), RunningType::running);
  EXPECT_EQ(slot(1).runningType(), RunningType::retreat) << "it takes no order on its way home";
  wait(600);
  EXPECT_FALSE(slot(1).runningType());
}

TEST_F(Commands, AFighterAtRestRecoversATenthAtATimeButAtMostAHundred) {
  // A tenth of 155 is 15.5, while a tenth of 2000 would be 200 and is cut to 100.
  for (const auto& [maxHP, recovered] : {std::pair{155, 15.5}, {2000, 100.0}}) {
    cont().chara.at("f001").HP = maxHP;
    embed(quietQuest());
    sendOut(1);
    tick(20);
    fighter(1).hurt(maxHP - 5);
    tick(200);
    callHome(1);
    EXPECT_EQ(slot(1).HP(), 5);

    ASSERT_TRUE(runUntil([this] { return slot(1).HP() > 5; }));
    // Recoveries lie 6 * 20 = 120 frames apart. After 119 more frames only the first has come, and
    // the single tick below brings the second: 5, then 20.5, then 36 for the fighter of 155.
    tick(6 * 20 - 1);  // speed 120 waits 20 passes of 6 frames
    EXPECT_EQ(slot(1).HP(), 5 + recovered);
    tick();
    sendOut(1);
    tick(5);
    EXPECT_EQ(fighter(1).HP(), 5 + 2 * recovered);
  }
}

TEST_F(Commands, AWornItemAddsItsPowerOnceHoweverOftenItsFighterGoesOut) {
  setDeck({"kappamaki"});
  giveItem(cont(), "worn", "namanikuK");
  CharaRecord& wearer = cont().chara.at("slot1");
  wearer.EI = "worn";
  wearer.HP = 5000;
  embed(questOf({{"e_eraser"}}));
  // A set keeps one entry for equal powers. If the item were added again at a later outing, a
  // second value would appear and the match with a single element would fail.
  std::set<int> powers;
  for (int outing = 1; outing <= 3; ++outing) {
    sendOut(1);
    ASSERT_TRUE(runUntil([&] { return !field().allyShots.empty(); })) << "outing " << outing;
    for (const auto& shot : field().allyShots) powers.insert(shot->entry().power);
    callHome(1);
    ASSERT_TRUE(runUntil([&] { return !slot(1).runningType(); }));
  }
  EXPECT_THAT(powers, testing::ElementsAre(itemAsset("namanikuK").powerWith(*wearer.PW)));
}

TEST_F(Commands, TheSpecialAttackWaitsForAFullGaugeWhichWaitsForThePad) {
  embed(quietQuest());
  const LaunchPad& pad = game().level().launchPad();
  // The gauge grows by steps 50 frames apart and needs ten, so it is full at frame 500: the attack
  // is refused at 495 and starts at 545.
  tick(495);
  fireSpecialAttack();
  EXPECT_FALSE(pad.isEnabled());
  tick(50);
  fireSpecialAttack();
  EXPECT_TRUE(pad.isEnabled());

  // The run covers the steps of frames 550 and 600, so the gauge is full again at frame 1100.
  tick(545);
  fireSpecialAttack();
  EXPECT_FALSE(pad.isEnabled());
  tick(10);
  fireSpecialAttack();
  EXPECT_TRUE(pad.isEnabled());
}

TEST_F(Commands, AWideFieldIsDraggedAndItsBackdropLags) {
  QuestParam quest = quietQuest();
  quest.gameWidth = 852;
  quest.scenery.bMountType = MountType::uniikura;
  embed(quest);
  drag({500, 100}, {100, 100});
  // The finger travels 400, but the field stops where its right edge meets the view's. The
  // backdrop moves 0.4 times as far: 0.4 * 284 = 113.6.
  EXPECT_EQ(field().worldGrp.x(), -284);
  EXPECT_NEAR(find("uniikura_568100").at(0).bounds.left, -113.6, 1e-6);

  game().level().setEvacuate();
  tick(3);
  drag({500, 100}, {100, 100}, 1200);
  EXPECT_EQ(field().worldGrp.x(), 0) << "a loss brings the queen into view, and ends the dragging";
  EXPECT_NEAR(find("uniikura_568100").at(0).bounds.left, 0, 1e-6) << "the backdrop comes back with it";
}

}  // namespace
}  // namespace pelloran
