/*
 * Steps a sandboxed stage tick by tick to check tweens, timers, the frame clock, sprite sequences
 * and particle emitters. A tick is a thirtieth of a second, so 100 ms end on the third tick and
 * 200 ms on the sixth. Callbacks made by the fixture write to a shared log, which lets a test
 * check order and moment together.
 */
#include <gmock/gmock.h>

#include "platform/particle/ParticleSettings.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

struct Motion : testing::Test, Sandbox {
  // The period is read when the callback runs, not when it is made, so "first@3" means it ran in
  // the third period.
  Callback note(const std::string& what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(stage().clock().periods())); };
  }

  std::vector<std::string> log;
  Group node = root().group();
};

TEST_F(Motion, EveryEasingLandsExactlyOnItsTargetOnTheSixthTick) {
  for (int easing = 0; easing <= static_cast<int>(Easing::outElastic); ++easing) {
    SCOPED_TRACE(easing);
    // Adding the difference, 0.7 + (0.1 - 0.7), gives 0.09999999999999998 in doubles, so the exact
    // comparison below needs the target itself to be written at the end.
    node.setX(0.7);
    const Tween tween = node.to({.x = 0.1, .time = 200, .easing = static_cast<Easing>(easing)});
    tick(5);
    EXPECT_TRUE(tween);
    tick();
    EXPECT_FALSE(tween);
    EXPECT_EQ(node.x(), 0.1);
    EXPECT_NEAR(ease(static_cast<Easing>(easing), 1e-9), 0, 1e-3);
    EXPECT_NEAR(ease(static_cast<Easing>(easing), 1 - 1e-9), 1, 1e-3);
  }
}

TEST_F(Motion, AnEarlierPhaseFinishesBeforeTheNextReadsItsStart) {
  node.to({.x = 30, .time = 100, .onComplete = note("first")});
  // The delay ends on tick 3, just as the first tween reaches 30. Starting from there, one of
  // three ticks towards 0 leaves x at 20.
  node.to({.x = 0, .time = 100, .delay = 100, .onStart = note("second")});
  tick(4);
  EXPECT_THAT(log, ElementsAre("first@3", "second@3"));
  EXPECT_NEAR(node.x(), 20, 1e-9);
}

TEST_F(Motion, TheLastTweenWinsAndADirectWriteDisturbsNone) {
  node.to({.x = 300, .y = 30, .time = 1000});
  node.to({.x = -30, .time = 100});
  tick();
  // The running tween overwrites this on the next tick: after 100 of 1000 ms y is a tenth of 30,
  // whatever was written in between.
  node.setY(500);
  tick(2);
  EXPECT_EQ(node.x(), -30);
  EXPECT_NEAR(node.y(), 3, 1e-9);
}

TEST_F(Motion, NoTimeCompletesOnTheNextTickAndLeftoverTimeDoesNotCarry) {
  node.to({.x = 5, .time = -40, .onComplete = note("negative")});
  // The first tick overshoots these 10 ms by about 23. Were that carried over, the chained 40 ms
  // would end on tick 2; counted afresh from tick 1 they need two more ticks.
  node.to({.time = 10, .onComplete = [&] { node.to({.time = 40, .onComplete = note("chained")}); }});
  EXPECT_THAT(log, ElementsAre());
  tick(5);
  EXPECT_THAT(log, ElementsAre("negative@1", "chained@3"));
  EXPECT_EQ(node.x(), 5);
}

TEST_F(Motion, IterationsRestartFromTheStartAndFromRunsBackwards) {
  node.to({.x = 30, .time = 100, .iterations = 2, .onStart = note("start"), .onComplete = note("end")});
  // The node jumps to 60 at once and then travels back to the y it had before, 0.
  node.from({.y = 60, .time = 200});
  EXPECT_EQ(node.y(), 60);
  tick(4);
  EXPECT_NEAR(node.x(), 10, 1e-9);
  tick(9);
  EXPECT_EQ(node.position(), (Point{30, 0}));
  EXPECT_THAT(log, ElementsAre("start@1", "end@6"));
}

TEST_F(Motion, TagsMatchExactlyAndReachTweensInTheirDelay) {
  node.to({.time = 0, .delay = 100, .tag = "game", .onComplete = note("paused")});
  node.to({.x = 90, .time = 300, .tag = "game2", .onComplete = note("never"), .onCancel = note("cancelled")});
  node.to({.time = 100, .onComplete = note("untagged")});
  // Pausing also holds the delay. Resumed after tick 4, the full 100 ms still have to pass, hence
  // "paused@7".
  stage().tweens().pause("game");
  stage().tweens().cancel("");
  tick(4);
  stage().tweens().cancel("game2");
  stage().tweens().resume("game");
  tick(9);
  EXPECT_THAT(log, ElementsAre("untagged@3", "cancelled@4", "paused@7"));
  EXPECT_NEAR(node.x(), 40, 1e-9);
}

TEST_F(Motion, RemovalFromItsOwnCallbackEndsEverythingBeneathANode) {
  const Group child = node.group();
  // Both 50 ms tweens are due on tick 2 and this one was made first. Removing the node drops the
  // child's tween without calling its onComplete or onCancel.
  node.to({.time = 50, .onComplete = [node = node] { node.remove(); }});
  child.to({.time = 50, .onComplete = note("tween"), .onCancel = note("cancel")});
  child.after(100, note("timer"));
  tick(9);
  node.remove();
  EXPECT_FALSE(child);
  EXPECT_FALSE(child.group());
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(Motion, ATickRunsTimersInOrderThenFrameCallbacksThenTweens) {
  node.to({.time = 30, .onComplete = note("tween")});
  const Timer frames = node.eachFrame(note("frame"));
  // Timers due within one tick run by due time, and those due together in the order they were
  // made: 10 ms first, then "a" before "b".
  node.after(30, note("a"));
  node.every(30, note("b"), 2);
  node.after(10, note("early"));
  tick();
  frames.cancel();
  frames.cancel();
  tick(9);
  EXPECT_THAT(log, ElementsAre("early@1", "a@1", "b@1", "frame@1", "tween@1", "b@2"));
}

TEST_F(Motion, LateFramesCountAndSuspendedOnesDoNot) {
  node.after(200, note("due"));
  // One frame spanning three periods brings the rate to 30 / 3 = 10.
  platform().tick(3);
  EXPECT_EQ(stage().clock().frameRate(), 10);
  suspend();
  tick(100);
  resume();
  tick(2);
  EXPECT_EQ(stage().clock().frameRate(), 30);
  EXPECT_THAT(log, ElementsAre("due@6"));
}

TEST_F(Motion, SpritesStepThroughTheirSequences) {
  static constexpr SheetFrame entries[] = {{"1"}, {"2"}, {"3"}};
  static constexpr ImageSheet sheet{"", 1, 1, entries};
  const std::vector<Frame> frames{sheet["1"], sheet["2"], sheet["3"]};
  // Each digit is the frame shown on one tick. 200 ms over three frames give two ticks each, and a
  // time of 0 gives one. The fourth field plays back to the start without doubling the end frames.
  const std::pair<Sequence, std::string> cases[] = {
      {{frames, 200}, "112233112"},
      {{frames, 0, 2}, "123123333"},
      {{frames, 100, 1, true}, "123211111"},
      {{frames, 100, forEver, true}, "123212321"},
  };
  for (const auto& [sequence, expected] : cases) {
    const Sprite sprite = node.sprite(sequence);
    tick(2);
    sprite.play();
    std::string shown;
    for (size_t i = 0; i < expected.size(); ++i, tick()) shown += sprite.frame().name();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite.isPlaying(), sequence.loopCount == forEver);
  }
}

TEST_F(Motion, EmittersBurstPauseAndKeepAStreamAlive) {
  const Emitter burst = node.emitter({.maxParticles = 8, .particleLifespan = 0.2, .duration = 0});
  const Emitter stream = node.emitter({.maxParticles = 20, .particleLifespan = 0.5});
  const Emitter unused = node.emitter({.maxParticles = 20});
  unused.stop();
  tick(2);
  // Particles do not age while paused, so all 8 outlive their 0.2 s. The next start resumes them,
  // and only the one after they have died makes a new burst.
  burst.pause();
  wait(2000);
  EXPECT_EQ(burst.particleCount(), 8);
  EXPECT_NEAR(stream.particleCount(), 20, 1);
  EXPECT_EQ(unused.particleCount(), 0);
  burst.start();
  wait(200);
  EXPECT_EQ(burst.particleCount(), 0);
  burst.start();
  tick();
  EXPECT_EQ(burst.particleCount(), 8);
}

}  // namespace
}  // namespace pelloran
