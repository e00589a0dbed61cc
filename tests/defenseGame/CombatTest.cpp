// Shots, bodies and their meetings, on small fields made for the purpose.
#include <gmock/gmock.h>

#include "charaBoneParam/Rig.h"
#include "charaBoneParam/cast.h"
#include "defenseGame/chara/Ally.h"
#include "defenseGame/chara/Boss.h"
#include "defenseGame/chara/Enemy.h"
#include "defenseGame/debug/LineMap.h"
#include "defenseGame/debug/debugSpeedCheck.h"
#include "defenseGame/debug/debugTapShot.h"
#include "defenseGame/deck/DeckBar.h"
#include "support/Arena.h"

namespace pelloran {
namespace {

using enum BattleResult::Outcome;
using enum BattleResult::Cause;
using Side = Shooter::Kind;

// Each test sets up a small battle, puts fighters or shots into it, lets it run by frames or until
// something happens, and then reads the field, the figures or the result. meet() starts a battle
// and waits for its first enemy; shoot() places a shot where it is wanted, with no need for anyone
// to fire it. Changes to the deck and the save come before the battle is set up. HP is often
// raised and power lowered so that a battle lasts long enough for what is being tested.
constexpr ShotVelocity hover{};
constexpr ShotTransition jab{.time = 100};

// Enemies face left, so the front is half a body's width to the left of the middle.
Point frontOf(const Enemy& enemy) { return enemy.body().position() - Point{enemy.param().bodyW() / 2, 0}; }

class Combat : public testing::Test, public Arena {
 protected:
  // Starts a battle against one enemy, and runs it until that enemy has just arrived.
  Enemy& meet(std::string_view charaType, std::optional<Situation> weather = {}) {
    // The second wave leaves an enemy still to come after the first has fallen.
    QuestParam quest = questOf({{charaType}, {"e_mango"}});
    quest.situation = weather;
    embed(quest);
    runUntil([this] { return !field().fieldEnemies.empty(); });
    // The reference is into the battle just set up, so a test that calls meet() in a loop takes a
    // new one each time.
    return *field().fieldEnemies.begin()->second;
  }

  // Drops a shot of power 10 at that point and gives it time to hit.
  void shoot(Side side, Point at, ShotParam shot) {
    shot.startX = at.x;
    shot.startY = at.y;
    // A shot given without power gets 10, so a case need only name what matters to it; the
    // fortress tests pass their own.
    if (shot.power == 0) shot.power = 10;
    field().addShot({.kind = side}, shot, g::maxFps);
    tick(2);
  }

  bool isDecided() { return game().result().has_value(); }
};

TEST_F(Combat, ANewcomerIsSafeForAMomentAndTheShotFliesOn) {
  Enemy& enemy = meet("e_eraser");
  tick(10);
  shoot(Side::fighter, frontOf(enemy), {.moveType = hover});
  EXPECT_EQ(enemy.HP(), 1800);
  // The shot is not used up by an enemy that cannot yet be hurt.
  EXPECT_EQ(field().allyShots.size(), 1U);

  tick(8);
  shoot(Side::fighter, frontOf(enemy), {.moveType = hover});
  // Power 10 plus 1 to 9 gives 11 to 19, and a critical hit makes it 15 plus 1 to 9, so 24 at
  // most.
  EXPECT_THAT(1800 - *enemy.HP(), testing::AllOf(testing::Ge(11), testing::Le(24)));
}

TEST_F(Combat, ShieldsStopWhatFliesAndTheHeavyAreNotMoved) {
  const struct {
    const char* enemy;
    ShotParam shot;
    bool isHurt, isMoved;
  } cases[] = {
      {"e_eraser", {.moveType = hover}, true, true},
      {"e_eraser_sldR", {.moveType = hover}, false, false},
      {"e_eraser_sldR", {.moveType = hover, .isShieldCrash = true}, true, true},
      {"e_eraser_sldR", {.moveType = jab}, true, true},
      {"e_pisu", {.moveType = jab}, true, false},
  };
  // Taken by value, since the blow power is added to the shot below.
  for (auto [type, shot, isHurt, isMoved] : cases) {
    SCOPED_TRACE(type);
    Enemy& enemy = meet(type);
    // Long enough for the newcomer's protection to be over, so that only the shield can stop the
    // shot.
    tick(100);
    const double x = enemy.body().x();
    shot.blowPower = 40;
    shoot(Side::fighter, frontOf(enemy), shot);
    tick(10);
    // A shot that a shield stops is used up as well.
    EXPECT_TRUE(field().allyShots.empty());
    EXPECT_EQ(enemy.HP() < enemy.param().maxHP, isHurt);
    EXPECT_EQ(enemy.body().x() > x + 30, isMoved);
  }
}

TEST_F(Combat, OnlyLongShotsDestroyEachOther) {
  const struct {
    Side side;
    ShotParam shot;
    bool meets;
  } cases[] = {
      {Side::fighter, {.moveType = hover}, true},
      {Side::fighter, {.moveType = ShotTransition{.time = 1000}}, false},
      {Side::launchPad, {.moveType = ShotTransition{.time = 1000}}, true},
  };
  for (const auto& [side, shot, meets] : cases) {
    embed(questOf({{"e_mango"}}));
    shoot(Side::enemy, {300, 100}, {.moveType = hover});
    shoot(side, {300, 100}, shot);
    // Either both shots go or neither does. The last two cases differ only in who fired, so a
    // strike from the launch pad counts as a long shot and a fighter's does not.
    EXPECT_EQ(field().enemyShots.empty(), meets);
    EXPECT_EQ(field().allyShots.empty(), meets);
  }
}

TEST_F(Combat, ASlideTakesAsManyFramesWhenTheGameRunsSlowly) {
  embed(questOf({{"e_mango"}}));
  for (const int periods : {1, 2}) {
    // The slide runs from 200 to 224 in six frames at either speed; at half speed each frame lasts
    // two periods and covers as much of the way as before. The shot is still there on the sixth
    // frame and gone on the next.
    field().addShot({.kind = Side::fighter, .strikeX = 200, .execTime = 200},
                    {.startY = 100, .moveType = ShotTransition{.x = 24}},
                    g::maxFps / static_cast<double>(periods));
    for (int frame = 0; frame < 6; ++frame) platform().tick(periods);
    ASSERT_EQ(field().allyShots.size(), 1U);
    EXPECT_EQ(field().allyShots[0]->body().x(), 224);
    tick();
    EXPECT_TRUE(field().allyShots.empty());
  }
}

TEST_F(Combat, RainHurriesEnemiesSlowsFightersAndBlowsShotsBack) {
  Enemy& enemy = meet("e_mango", Situation::rain);
  sendOut(1);
  tick(5);
  const Body fighter = field().fieldAllies.at(1)->body();
  const double enemyX = enemy.body().x(), fighterX = fighter.x();
  shoot(Side::fighter, {200, 50}, {.moveType = ShotVelocity{.x = 3}});
  tick(28);
  // The two ticks inside shoot() and the 28 here make 30 frames. The enemy covers 30 * 1.4 = 42 px
  // and the fighter 30 * 0.96 = 28.8, while the shot aimed forward ends 3 px behind its start.
  EXPECT_NEAR(enemy.body().x() - enemyX, 30 * -1 * 1.4, 0.5);
  EXPECT_NEAR(fighter.x() - fighterX, 30 * 1.2 * 0.8, 0.5);
  EXPECT_NEAR(field().allyShots.at(0)->body().x(), 197, 1e-6);
}

TEST_F(Combat, ABomberPassesTheWallAndBurstsOnTheQueenWithoutPaying) {
  cont().queen.maxHP = 2000;
  meet("e_onsenManW");
  ASSERT_TRUE(runUntil([this] { return field().fieldEnemies.empty(); }));
  // The bomber leaves the field before its blast has done its work, so the queen is looked at a
  // little later.
  tick(20);
  EXPECT_EQ(field().shotsFired, 2);
  EXPECT_LT(field().queen->HP(), 1000);
  EXPECT_EQ(field().spoils.getMoney, 0);
}

TEST_F(Combat, ABomberWalksOnIntoItsBlastWhereAFighterStops) {
  setDeck({"kappamaki"});
  cont().chara.at("slot1").HP = 5000;
  const Walker& bomber = meet("e_onsenManW");
  sendOut(1);
  tick(5);
  const Walker& fighter = *field().fieldAllies.at(1);
  double lastX = bomber.body().x();
  ASSERT_TRUE(runUntil([&] {
    // This comes first, because the bomber must not be read once it has left the field.
    if (field().fieldEnemies.empty()) return true;
    EXPECT_FALSE(bomber.isStop);
    EXPECT_LE(bomber.body().x(), lastX) << "it never steps back";
    lastX = bomber.body().x();
    return false;
  }));
  EXPECT_TRUE(fighter.isStop) << "the one it met halts";
  EXPECT_EQ(field().shotsFired, 2);
}

TEST_F(Combat, AHeavyEnemyLeavesItsMarkWithItsBarWhenItWalksOff) {
  const Enemy& heavy = meet("e_kinme");
  // It is let 100 px out from the fortress so that it still has some way to walk when its mark
  // disappears.
  ASSERT_TRUE(runUntil([&] { return heavy.body().x() < field().quest.satanX() - 100; }));
  ASSERT_TRUE(sees("heavy_2020"));
  shoot(Side::fighter, field().satan->body().position(), {.moveType = jab, .power = 20000});
  ASSERT_TRUE(runUntil([this] { return isDecided(); }));
  ASSERT_TRUE(runUntil([this] { return !sees("heavy_2020"); }));
  EXPECT_TRUE(heavy.bone()) << "it is still walking home";
}

TEST_F(Combat, ThePayOfAnEnemyFelledAtItsGateIsShownInFull) {
  meet("e_kinko").hurt(100000);
  ASSERT_TRUE(runUntil([this] { return field().spoils.getMoney > 0; }));
  ASSERT_GE(field().spoils.getMoney, 1000);
  // Four digits of 20 px each have to fit within the right edge, so the text is moved left to CW -
  // 80. The check above makes sure that the sum has four digits.
  EXPECT_EQ(field().dropGrp.children().back().x(), g::CW - 4 * 20);
}

TEST_F(Combat, ABombFighterIsGoneForGoodAndTheLossWaitsForItsBlast) {
  setDeck({"zb_kyosha"});
  meet("e_eraser");
  const Node card = game().level().deck().slots().front()->figure().part(Part::spriteBody);
  EXPECT_EQ(card.tint(), getCharaTypeParam("zb_kyosha").color) << "the card shows it in its own colours";
  sendOut(1);
  // The fighter is struck from the save itself, not merely from the field.
  ASSERT_TRUE(runUntil([this] { return !cont().chara.contains("slot1"); }));
  EXPECT_EQ(card.tint(), (Rgb{0, 0, 0}));
  // With the last fighter gone the battle would be lost, but the blast still has to land, and the
  // enemy's HP below shows that it did.
  EXPECT_FALSE(isDecided());
  ASSERT_TRUE(runUntil([this] { return isDecided(); }, 20));
  EXPECT_EQ(game().result(), (BattleResult{lose, zenmetsu}));
  EXPECT_LT(field().fieldEnemies.begin()->second->HP(), 1800);
}

TEST_F(Combat, AMineDoesNotHoldBackTheLoss) {
  setDeck({"fu"});
  embed(questOf({{"e_mango"}}));
  // The mine stays on the field unspent. Unlike a bomb's blast it must not put off the loss, so it
  // is still there once the battle is decided.
  shoot(Side::launchPad, {200, 168}, {.moveType = ShotTransition{.time = 0, .isNoRemoveShot = true}});
  sendOut(1);
  tick(10);
  field().fieldAllies.at(1)->hurt(1000);
  tick(3);
  EXPECT_FALSE(isDecided()) << "its bar is still draining";
  tick(4);
  EXPECT_EQ(game().result(), (BattleResult{lose, zenmetsu}));
  EXPECT_EQ(field().allyShots.size(), 1U);
}

TEST_F(Combat, AFallingFortressOutranksTheQueensFallAndAWithdrawal) {
  embed(questOf({{"e_mango"}}));
  field().queen->hurt(1000);
  shoot(Side::fighter, field().satan->body().position(), {.moveType = jab, .power = 20000});
  // By now the queen is beaten and the shot has had its two ticks, so all three endings are
  // waiting together, and the fall of the fortress has to win.
  game().level().setEvacuate();
  tick(3);
  EXPECT_FALSE(isDecided());
  tick(2);
  EXPECT_EQ(game().result(), (BattleResult{win, rakujo, false}));
}

TEST_F(Combat, AFlyerPassesOverSmallFightersButNotTallOnes) {
  for (const auto& [type, passes] : {std::pair{"fu", true}, {"kappamaki", false}}) {
    setDeck({type});
    cont().chara.at("slot1").HP = 5000;
    // With this little power and that much HP neither side falls early, which would decide the
    // race for the wrong reason.
    cont().chara.at("slot1").PW = 1;
    cont().queen.maxHP = 2000;
    const Body flyer = meet("e_hocchikiss").body();
    sendOut(1);
    tick(5);
    const Body fighter = field().fieldAllies.at(1)->body();
    // For the tall fighter runUntil is meant to give up after 600 frames and return false.
    EXPECT_EQ(runUntil([&] { return flyer.x() < fighter.x(); }, 600), passes) << type;
  }
}

TEST_F(Combat, TheGiantFiresItsTwoVolleysByTurnsAndStopsForGood) {
  cont().queen.maxHP = 1000000;
  const Body giant = meet("e_pisu").body();
  const double startX = giant.x();
  std::vector<int> volleys;
  // The count is carried forward only after the 60 ticks, when the whole volley is out, so each
  // entry holds one volley.
  for (int before = 0; volleys.size() < 5; before = field().shotsFired) {
    ASSERT_TRUE(runUntil([&] { return field().shotsFired > before; }));
    tick(60);
    volleys.push_back(field().shotsFired - before);
  }
  EXPECT_THAT(volleys, testing::ElementsAre(9, 7, 9, 7, 9));
  const double stand = giant.x();
  EXPECT_THAT(startX - stand, testing::AllOf(testing::Gt(70), testing::Lt(100)));
  tick(500);
  EXPECT_EQ(giant.x(), stand);
}

TEST_F(Combat, EveryArmedFighterThatHoldsItsGroundHurtsAnOncomingWall) {
  for (const std::string_view type : charaTypesOf(CharaSide::ally)) {
    if (getCharaTypeParam(type).shotParam.empty()) continue;
    setDeck({type});
    const Enemy& wall = meet("e_eraser");
    sendOut(1);
    tick(60);
    // The fighter is told to stand after its first steps, so the wall has to come to it and the
    // weapon is tested at its own reach.
    stop(1);
    EXPECT_TRUE(runUntil([&] { return wall.HP() < wall.param().maxHP; })) << type;
  }
}

TEST_F(Combat, EveryArmedEnemyHurtsAFighterThatComesItsWay) {
  setDeck({"hato"});
  cont().chara.at("slot1").HP = 5000;
  cont().chara.at("slot1").PW = 1;
  for (const std::string_view type : charaTypesOf(CharaSide::enemy)) {
    if (getCharaTypeParam(type).shotParam.empty()) continue;
    meet(type);
    sendOut(1);
    const DeckSlot& slot = *game().level().deck().slots().front();
    // The run also ends when the battle is decided, so the HP is checked once more: a battle that
    // ends without a scratch is a failure.
    EXPECT_TRUE(runUntil([&] { return slot.HP() < 5000 || isDecided(); }) && slot.HP() < 5000) << type;
  }
}

TEST_F(Combat, TheDevelopersAidsSeeAndStrikeTheField) {
  Enemy& enemy = meet("e_mango");
  EXPECT_NO_THROW(debugSpeedCheck::charaVelocity(enemy.param()));
  EXPECT_NO_THROW(debugSpeedCheck::charaSneakCheck(field()));
  // A shot that moves 6 px a frame is too fast for the check, which reports it by throwing.
  EXPECT_THROW(debugSpeedCheck::shotVelocity({.shotParam = {{.moveType = ShotVelocity{.x = -6}}}}),
               std::logic_error);
  // The enemy is put off the left end of the field, where the check must object and the map must
  // still show it.
  enemy.body().setX(-5);
  EXPECT_THROW(debugSpeedCheck::charaSneakCheck(field()), std::logic_error);

  const Group holder = game().view().group();
  LineMap map(holder, {}, 32, field());
  map.update();
  EXPECT_LT(holder.stageBounds().left, -1.5) << "the stray enemy is marked beyond the strip";

  debugTapShot(game().level());
  // The aid answers a tap on the field with one shot.
  tap({300, 80});
  EXPECT_EQ(field().shotsFired, 1);
}

}  // namespace
}  // namespace pelloran
