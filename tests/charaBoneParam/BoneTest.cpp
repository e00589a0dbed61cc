// The motions that every figure shares, each seen on a character that shows it well.
#include <gmock/gmock.h>

#include "charaBoneParam/Actor.h"
#include "charaBoneParam/Figure.h"
#include "gen/catalog/Color.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

class BoneTest : public testing::Test, public Sandbox {
 protected:
  Attack attack;
};

TEST_F(BoneTest, AnAttackEndsByWalkingOnOnlyWhenFreeAndWilling) {
  const struct {
    bool isBlocked, isToldToStop, walksOn;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const auto& [isBlocked, isToldToStop, walksOn] : cases) {
    Actor actor(*this, "kappamaki");
    actor.isBlocked = isBlocked;
    actor.isToldToStop = isToldToStop;
    attack.start(actor, actor.bone, 30);
    wait(600);
    EXPECT_EQ(actor.bone.x(), actor.param().bone.x + 10);
    wait(300);
    EXPECT_EQ(actor.bone.x(), actor.param().bone.x);
    EXPECT_EQ(actor.isStop, !walksOn);
    EXPECT_EQ(actor.bone.part(Part::mFoot).rotation() != 0, walksOn);
  }
}

TEST_F(BoneTest, AHalvedFrameRateDoublesPhasesAndDelays) {
  Actor actor(*this, "itotoshiG");
  attack.start(actor, actor.bone, 15);
  wait(3500);
  EXPECT_TRUE(actor.isNowAttacking);
  wait(100);
  EXPECT_FALSE(actor.isNowAttacking);
  ASSERT_EQ(actor.fired.size(), 2);
  EXPECT_NEAR(actor.fired[0].time, 1200, 1);
  EXPECT_NEAR(actor.fired[1].time, 1600, 1);
}

TEST_F(BoneTest, WaitingShotsOutliveAStopButNothingElse) {
  const std::pair<std::function<void(Actor&)>, std::size_t> cases[] = {
      {[](Actor& actor) { actor.bone.stop(); }, 2},
      {[this](Actor& actor) { attack.start(actor, actor.bone, 30); }, 1},
      {[](Actor& actor) { actor.bone.walk_reverse(); }, 1},
      {[](Actor& actor) { actor.bone.cancel(); }, 1},
      {[](Actor& actor) { actor.chara.remove(); }, 1},
  };
  for (const auto& [interrupt, shots] : cases) {
    Actor actor(*this, "itotoshiG");
    attack.start(actor, actor.bone, 30);
    wait(700);
    interrupt(actor);
    wait(400);
    EXPECT_EQ(actor.fired.size(), shots);
  }
}

TEST_F(BoneTest, GiantsShareTheirTurnsAndACutAttackKeepsItsPattern) {
  Actor one(*this, "e_pisu");
  Actor other(*this, "e_pisu");
  attack.start(one, one.bone, 30);
  wait(500);
  one.bone.stop();
  attack.start(one, one.bone, 30);
  wait(1500);
  EXPECT_EQ(one.bone.part(Part::eda).alpha(), 0);
  EXPECT_EQ(one.bone.part(Part::eda_nashi).alpha(), 1);
  wait(2000);
  attack.start(other, other.bone, 30);
  wait(1500);
  EXPECT_EQ(other.bone.part(Part::head_nashi).alpha(), 1);
  wait(1500);
  EXPECT_EQ(other.bone.part(Part::head_nashi).alpha(), 0);
  EXPECT_EQ(one.fired.size(), 9);
  EXPECT_EQ(other.fired.size(), 7);
}

TEST_F(BoneTest, TheCannonSoundsAsItFires) {
  Actor actor(*this, "e_ninjinBaz");
  attack.start(actor, actor.bone, 30);
  wait(1300);
  EXPECT_TRUE(actor.sounds.empty());
  wait(3000);
  EXPECT_THAT(actor.sounds, ElementsAre(QuestSound::cannon));
}

TEST_F(BoneTest, AThrownWeaponIsBackAfterTheBlowOrAStop) {
  Actor actor(*this, "e_kaku");
  const Node spear = actor.bone.part(Part::weapon);
  for (const bool isCutShort : {false, true}) {
    attack.start(actor, actor.bone, 30);
    wait(1300);
    EXPECT_EQ(spear.alpha(), 0);
    isCutShort ? actor.bone.stop() : wait(400);
    EXPECT_EQ(spear.alpha(), 1);
  }
}

TEST_F(BoneTest, APauseFreezesPoseAndShots) {
  Actor actor(*this, "suzume");
  attack.start(actor, actor.bone, 30);
  wait(400);
  actor.bone.quake();
  actor.bone.pause();
  const auto frozen = poseOf(actor.bone);
  wait(3000);
  EXPECT_EQ(poseOf(actor.bone), frozen);
  EXPECT_EQ(actor.fired.size(), 1);
  actor.bone.resume();
  wait(1800);
  EXPECT_EQ(actor.fired.size(), 2);
  EXPECT_FALSE(actor.isNowAttacking);
}

TEST_F(BoneTest, AWalkGoesOnWithTheFootThatIsDueAndAWheelKeepsTurning) {
  Actor walker(*this, "e_aji");
  for (const double angle : {-5, 5}) {
    walker.bone.walk();
    wait(200);
    EXPECT_NEAR(walker.bone.part(Part::mFoot).rotation(), angle, 1e-6);
  }
  Actor cannon(*this, "e_ninjinBaz");
  cannon.bone.walk();
  wait(1000);
  EXPECT_NEAR(cannon.bone.part(Part::pFoot).rotation(), -60, 1e-6);
}

TEST_F(BoneTest, HoveringOutlivesAStop) {
  Actor actor(*this, "curry");
  actor.bone.stop();
  wait(400);
  EXPECT_EQ(actor.bone.y(), actor.param().bone.y - 2);
  wait(400);
  EXPECT_EQ(actor.bone.y(), actor.param().bone.y + 2);
}

TEST_F(BoneTest, AShakeIsRedAwayFromTheFoeAndLeavesNoTrace) {
  for (const std::string_view name : {"kappamaki", "e_mango", "satan01000"}) {
    for (const bool isCancelled : {false, true}) {
      SCOPED_TRACE(name);
      Actor actor(*this, name);
      const Node body = actor.bone.part(Part::_body);
      const Image item = actor.bone.wear("baran");
      actor.bone.quake();
      wait(300);
      EXPECT_LT((actor.bone.x() - actor.param().bone.x) * actor.param().facing(), 0);
      EXPECT_EQ(body.tint(), Color::red);
      EXPECT_EQ(item.tint(), Rgb{});
      actor.bone.quake();  // does not start it over
      isCancelled ? actor.bone.cancel() : wait(100);
      EXPECT_EQ(actor.bone.x(), actor.param().bone.x);
      EXPECT_EQ(body.tint(), actor.param().color);
    }
  }
}

TEST_F(BoneTest, AFigureThatTurnsBackShowsItsOtherSideEvenInMidShake) {
  Actor actor(*this, "gesoku");
  actor.bone.quake();
  tick();
  actor.bone.walk_reverse();
  tick();
  EXPECT_TRUE(sees("gesoku_002_4451"));
  EXPECT_FALSE(sees("gesoku_001_4451"));
  EXPECT_EQ(actor.bone.x(), -actor.param().bone.x);
  EXPECT_EQ(actor.bone.part(Part::reverseBody).tint(), Rgb{});
}

TEST_F(BoneTest, AFortressSinksOutOfSightInTwoSeconds) {
  Actor actor(*this, "satan00200");
  bool isGone = false;
  actor.bone.sink([&] { isGone = true; });
  wait(1000);
  EXPECT_NEAR(find("satan_2472").at(0).visible.height(), 36, 1e-6);
  wait(1000);
  EXPECT_TRUE(isGone);
  EXPECT_FALSE(actor.bone);
}

TEST_F(BoneTest, AnItemRidesOnTheHeadOrJustAboveTheBody) {
  const Actor headed(*this, "kappamaki");
  EXPECT_EQ(headed.bone.wear("baran").parent(), headed.bone.part(Part::headGrp));
  const Actor headless(*this, "sunokong");
  const Image item = headless.bone.wear("baran");
  EXPECT_EQ(headless.bone.indexOf(item), *headless.bone.indexOf(headless.bone.part(Part::_body)) + 1);
}

TEST_F(BoneTest, AMenuFigureStandsOnItsShadowOrFliesAboveIt) {
  EXPECT_EQ(Figure(root(), {100, 200}, "shingoki").bone.toStage(), (Point{100 - 6 + 4, 200 - 36 + 4 + 2}));
  EXPECT_EQ(Figure(root(), {100, 200}, "rakkyo").bone.toStage(), (Point{100, 200 - 12 - 24}));
}

}  // namespace
}  // namespace pelloran
