// The motions that every figure shares, each seen on a character that shows it well.
#include <gmock/gmock.h>

#include <algorithm>

#include "charaBoneParam/Actor.h"
#include "charaBoneParam/Figure.h"
#include "gen/catalog/Color.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

// Each test puts one or more Actors on the sandbox stage, starts an Attack or a motion of the
// actor's Bone, lets time pass with wait() or tick(), and then reads part poses, visible pictures
// and the shots and sounds the actor noted. The fixture is itself the Sandbox, so an Actor is
// built on *this. One Attack serves a whole test, and what it remembers carries over from one
// start to the next. The waits are milliseconds chosen to fall just before or after an event, so a
// change of timing in a type's data moves them.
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
    // At 600 ms the figure is still 10 px off its rest place, and by 900 ms it is back.
    EXPECT_EQ(actor.bone.x(), actor.param().bone.x + 10);
    wait(300);
    EXPECT_EQ(actor.bone.x(), actor.param().bone.x);
    EXPECT_EQ(actor.isStop, !walksOn);
    // A turned foot shows that the walk has really begun; isStop alone would only show that the
    // flag was cleared.
    EXPECT_EQ(actor.bone.part(Part::mFoot).rotation() != 0, walksOn);
  }
}

// Given 15 frames a second instead of 30, every time doubles: the shots due at 600 and 800 ms come
// at 1200 and 1600, and the attack ends between 3500 and 3600 ms.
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
  // The count is of shots fired by the end: 2 if the waiting shot survived the interruption, 1 if
  // it was dropped with it.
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
    // At 30 frames a second the shots fall at 600 and 800 ms, so 700 ms lies between them, with
    // one fired and one waiting.
    wait(700);
    interrupt(actor);
    // This ends at 1100 ms, past the waiting shot's 800 but before the restarted attack's first
    // shot at 700 + 600 = 1300, so a restart still counts 1.
    wait(400);
    EXPECT_EQ(actor.fired.size(), shots);
  }
}

// Both actors attack through the fixture's one Attack, which is how the turn passes from one to
// the other. The first pattern fires 9 shots and hides eda; the second fires 7 and shows
// head_nashi.
TEST_F(BoneTest, GiantsShareTheirTurnsAndACutAttackKeepsItsPattern) {
  Actor one(*this, "e_pisu");
  Actor other(*this, "e_pisu");
  attack.start(one, one.bone, 30);
  wait(500);
  // Cut off before any shot, this attack does not use up its turn: the next start plays the first
  // pattern again, and the count for this actor stays at 9.
  one.bone.stop();
  attack.start(one, one.bone, 30);
  wait(1500);
  EXPECT_EQ(one.bone.part(Part::eda).alpha(), 0);
  EXPECT_EQ(one.bone.part(Part::eda_nashi).alpha(), 1);
  // The first actor's attack has to run out before the other begins, so that the turn moves on to
  // the second pattern.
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

TEST_F(BoneTest, AThrownWeaponIsBackAfterTheBlowAndAfterAStopOnlyIfItsRestPoseSaysSo) {
  const struct {
    std::string_view name;
    double afterStop;
  } cases[] = {{"e_papri", 1}, {"e_kaku", 0}};
  for (const auto& [name, afterStop] : cases) {
    SCOPED_TRACE(name);
    Actor actor(*this, name);
    const Node weapon = actor.bone.part(Part::weapon);
    attack.start(actor, actor.bone, 30);
    wait(1300);
    // The weapon has left the hand by 1300 ms, so the stop catches the figure without it.
    EXPECT_EQ(weapon.alpha(), 0);
    actor.bone.stop();
    EXPECT_EQ(weapon.alpha(), afterStop);
    // The second attack begins from whatever the stop left, for e_kaku with an empty hand, and
    // must still end with the weapon shown.
    attack.start(actor, actor.bone, 30);
    wait(1000);
    EXPECT_EQ(weapon.alpha(), afterStop);
    wait(700);  // the recovery
    EXPECT_EQ(weapon.alpha(), 1);
  }
}

TEST_F(BoneTest, ABackViewOutlivesTheRestPoseWhereTheFigureKeepsIt) {
  const struct {
    std::string_view name;
    double front, back;
  } cases[] = {{"gesoku", 1, 0}, {"e_salt", 1, 1}, {"e_hisha", 0, 1}, {"e_kaku", 0, 1}, {"e_osho", 0, 1}};
  for (const auto& [name, front, back] : cases) {
    SCOPED_TRACE(name);
    Actor actor(*this, name);
    actor.bone.walk_reverse();
    // Both calls act on the same actor, so the walk is judged after the stop has already had its
    // chance to turn the figure round.
    for (const auto settle : {&Bone::stop, &Bone::walk}) {
      (actor.bone.*settle)();
      EXPECT_EQ(actor.bone.part(Part::_body).alpha(), front);
      EXPECT_EQ(actor.bone.part(Part::reverseBody).alpha(), back);
    }
  }
}

TEST_F(BoneTest, AFighterCaughtInMidRetreatCheersFacingTheFoeIfItsPoseTurnsItBack) {
  const struct {
    std::string_view name, picture;
    double xScale;
  } cases[] = {{"fu", "fu_001_2626", 1},
               {"tokin", "tokin_002_5326", 1},
               {"gesoku", "gesoku_001_4451", 1},
               {"teiso", "teiso_6151", 1},
               {"tsukeishi", "tsukeishi_3927", -1}};
  for (const auto& [name, picture, xScale] : cases) {
    SCOPED_TRACE(name);
    Actor actor(*this, name);
    actor.bone.lose(actor.shadow, Actor::home.x - 200);
    wait(500);
    const double x = actor.chara.x();
    // The cheer has to break off the retreat: the figure stays at the x it had reached, and its
    // bone goes back from the mirrored place to its rest place.
    actor.bone.win(platform().random);
    wait(500);
    EXPECT_EQ(actor.chara.x(), x);
    EXPECT_EQ(actor.bone.xScale(), xScale);
    EXPECT_EQ(actor.bone.x(), actor.param().bone.x);
    EXPECT_TRUE(sees(picture));
    actor.chara.remove();
  }
}

TEST_F(BoneTest, AFightersSpriteKeepsItsOwnPaceAtAnyFrameRateAndAnEnemysFillsThePhase) {
  const struct {
    std::string_view name;
    double at;
    std::string_view frame;
  } cases[] = {{"deckKame", 850, "deckKame_002_6729"},  // done in 800 ms, and held
               {"deckKame", 1250, "deckKame_002_6729"},
               {"e_okeGhost", 1000, "okeGhost_002_3032"}};
  for (const auto& [name, at, frame] : cases) {
    SCOPED_TRACE(at);
    Actor actor(*this, name);
    // At 15 frames a second the phases last twice as long. The fighter's sprite is done in 800 ms
    // all the same and shows the same frame at 850 and 1250, while the enemy's frames are spread
    // over the longer phase.
    attack.start(actor, actor.bone, 15);
    wait(at);
    EXPECT_EQ(Sprite(actor.bone.part(Part::spriteBody).state()).frame().name(), frame);
    actor.chara.remove();
  }
}

TEST_F(BoneTest, APauseFreezesPoseAndShots) {
  Actor actor(*this, "suzume");
  attack.start(actor, actor.bone, 30);
  wait(400);
  // The shake is started just before the pause, so that the freeze has to cover it along with the
  // attack.
  actor.bone.quake();
  actor.bone.pause();
  const auto frozen = poseOf(actor.bone);
  wait(3000);
  EXPECT_EQ(poseOf(actor.bone), frozen);
  // The shot still waiting must not go off during the three seconds of pause; it comes after
  // resume().
  EXPECT_EQ(actor.fired.size(), 1);
  actor.bone.resume();
  wait(1800);
  EXPECT_EQ(actor.fired.size(), 2);
  EXPECT_FALSE(actor.isNowAttacking);
}

TEST_F(BoneTest, AWalkGoesOnWithTheFootThatIsDueAndAWheelKeepsTurning) {
  Actor walker(*this, "e_aji");
  // The second walk() does not begin the cycle anew: the foot that swung to -5 the first time
  // swings to 5 the next.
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

TEST_F(BoneTest, AFlyerHoversThroughAStopAndThroughItsVictoryHop) {
  const std::pair<std::string_view, double> flyers[] = {
      {"curry", 400}, {"suzume", 300}, {"tsukeishiF", 400}, {"zb_konbi", 400}, {"e_coffee", 400}};
  for (const auto& [name, leg] : flyers) {
    for (const bool isWon : {false, true}) {
      SCOPED_TRACE(name);
      Actor actor(*this, name);
      isWon ? actor.bone.win(platform().random) : actor.bone.stop();
      // Figures drawn from a sprite have their picture in spriteBody, the others in _body.
      const Node picture = actor.bone.part(actor.bone.type().sprite ? Part::spriteBody : Part::_body);
      const double restY = picture.toStage().y;
      double top = restY;
      // The bob goes 2 px up and then 2 px down, each leg lasting the given milliseconds, turned
      // into ticks below.
      for (const double bob : {-2, 2}) {
        for (int i = 0; i < leg * framesPerSecond / 1000; ++i) {
          tick();
          top = std::min(top, picture.toStage().y);
        }
        EXPECT_EQ(actor.bone.y(), actor.param().bone.y + bob);
      }
      // The bob alone lifts the picture only 2 px, so a rise of more than 10 can only be the
      // victory hop.
      EXPECT_EQ(top < restY - 10, isWon);
      actor.bone.pause();
      const auto frozen = poseOf(actor.bone);
      wait(1000);
      EXPECT_EQ(poseOf(actor.bone), frozen);
      actor.chara.remove();
    }
  }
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
      // Multiplying by facing() makes one test serve both sides: a figure that faces left must be
      // pushed right, and the other way round.
      EXPECT_LT((actor.bone.x() - actor.param().bone.x) * actor.param().facing(), 0);
      EXPECT_EQ(body.tint(), Color::red);
      // The worn item hangs on the figure but does not take the body's red.
      EXPECT_EQ(item.tint(), Rgb{});
      actor.bone.quake();  // does not start it over
      // The shake is over by 400 ms, which is 300 + 100. Had the second quake() started it over,
      // the figure would still be red and out of place here.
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
  // The turned figure stands at its mirrored rest place, with nothing left of the shake's offset
  // or its red.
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
  // A Bone tests false once its figure is off the stage, and the callback has run by then.
  EXPECT_FALSE(actor.bone);
}

TEST_F(BoneTest, AnItemRidesOnTheHeadOrJustAboveTheBody) {
  const Actor headed(*this, "kappamaki");
  // A figure with a headGrp carries the item inside it, so the item follows the head.
  EXPECT_EQ(headed.bone.wear("baran").parent(), headed.bone.part(Part::headGrp));
  for (const auto& [name, body] :
       {std::pair("sunokong", Part::_body), std::pair("curry", Part::spriteBody)}) {
    const Actor headless(*this, name);
    const Image item = headless.bone.wear("baran");
    const Group holder = headless.bone.part(body).parent();
    EXPECT_EQ(item.parent(), holder);
    // Without a head the item becomes the body's next sibling, which draws it directly over the
    // body and under whatever comes later in the holder.
    EXPECT_EQ(holder.indexOf(item), *holder.indexOf(headless.bone.part(body)) + 1);
  }
}

TEST_F(BoneTest, AMenuFigureStandsOnItsShadowOrFliesAboveIt) {
  // The bone's stage place comes to (98, 170) here and to (100, 164) for the next figure, both
  // measured from the given point (100, 200).
  EXPECT_EQ(Figure(root(), {100, 200}, "shingoki").bone.toStage(), (Point{100 - 6 + 4, 200 - 36 + 4 + 2}));
  EXPECT_EQ(Figure(root(), {100, 200}, "rakkyo").bone.toStage(), (Point{100, 200 - 12 - 24}));
}

}  // namespace
}  // namespace pelloran
