/*
 * Runs the launch pad's attack scripts frame by frame against a recording pad, with no stage or
 * drawing. Launcher ties a script to its pad and a seeded Random; run() fires the pad and
 * refreshes the script until it switches itself off. The tests then compare what the pad recorded
 * with the expected length, shots and path. The recordings are not cleared between runs, so a
 * second run() adds its shots to those of the first.
 */
#include "kamehamehaParam/LaunchPadScript.h"

#include <gtest/gtest.h>

#include <set>

#include "kamehamehaParam/kamehamehaTypeParam.h"

namespace pelloran {
namespace {

// A pad that writes down what is done to it.
struct RecordedPad : LaunchPadControl {
  // The script puts the pad back at its start once it is hidden, so position alone would lose the
  // way out. lastSeenAt changes only while the pad is visible and so keeps the point where it
  // left.
  void moveTo(Point to) override {
    position = to;
    if (isVisible) lastSeenAt = to;
  }
  void setVisible(bool visible) override { isVisible = visible; }
  void fire(const ShotParam& shot) override {
    shots.push_back(shot);
    firedFromX.push_back(position.x);
  }
  void muzzleBlast(Point) override { ++blasts; }

  Point position;
  Point lastSeenAt;
  // Starts as true, so a pad found hidden must have been hidden by the script.
  bool isVisible = true;
  std::vector<ShotParam> shots;
  std::vector<double> firedFromX;
  int blasts = 0;
};

struct Launcher {
  explicit Launcher(std::string_view type) : script(kamehameha(type), pad, random) {}

  // Plays one whole run and gives its length in frames.
  int run() {
    script.firePad();
    int frames = 0;
    // The cap ends a script that would not stop by itself; the returned 1000 then fails the
    // comparison of lengths.
    for (; script.isEnabled() && frames < 1000; ++frames) script.refresh();
    return frames;
  }

  std::set<double> sidewaysSpeeds() const {
    std::set<double> speeds;
    // A set keeps each speed once, so its size tells how many different values were drawn. Shots
    // whose moveType is not a ShotVelocity make std::get throw.
    for (const ShotParam& shot : pad.shots) speeds.insert(std::get<ShotVelocity>(shot.moveType).x);
    return speeds;
  }

  RecordedPad pad;
  // The fixed seed gives the same draws each time the test is run.
  Random random{7};
  // Must stay below pad and random: members are built in the order they are declared, and the
  // script is handed both.
  LaunchPadScript script;
};

TEST(LaunchPadScript, EachAttackFiresItsVolleyAndLeavesTheField) {
  const struct {
    std::string_view type;
    int frames, shots, blasts;
    double firstShotFromX, lastShotFromX;
    Point exit;
  } cases[] = {
      {"010_bomb", 82, 1, 0, 74.5, 74.5, {-89.5, 156}},
      {"020_boxer", 82, 27, 0, 55, 55, {-273, 147.5}},
      {"030_bakugekiki", 62, 8, 0, 19, 103, {166, -63.4}},
      {"040_bazooka", 62, 3, 3, 30, 30, {-218, 144.5}},
      {"050_UFO", 202, 17, 0, 222, 222, {-102, 40}},
      {"060_tank", 62, 3, 3, 29, 29, {-219, 137.5}},
      {"070_magician", 102, 35, 0, 52, 52, {-116, 80}},
      {"080_bazTank", 62, 8, 8, 29, 29, {-219, 137.5}},
      {"090_boxer2", 122, 46, 0, -41, 319, {-281, 151.5}},
      {"100_bakugekiki2", 102, 31, 0, -20, 220, {352, -125.7}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.type);
    Launcher launcher(expected.type);
    const RecordedPad& pad = launcher.pad;
    EXPECT_EQ(launcher.run(), expected.frames);
    // Must be an ASSERT, as front() and back() below need at least one shot.
    ASSERT_EQ(std::ssize(pad.shots), expected.shots);
    EXPECT_EQ(pad.blasts, expected.blasts);
    // The first and last places differ for a pad that fires on the move: 030_bakugekiki goes from
    // 19 to 103, while 020_boxer fires all 27 shots from 55.
    EXPECT_EQ(pad.firedFromX.front(), expected.firstShotFromX);
    EXPECT_EQ(pad.firedFromX.back(), expected.lastShotFromX);
    EXPECT_EQ(pad.lastSeenAt.x, expected.exit.x);
    // The height is allowed a tiny rounding error, whereas x has to match exactly.
    EXPECT_NEAR(pad.lastSeenAt.y, expected.exit.y, 1e-9);
    EXPECT_FALSE(pad.isVisible);
    EXPECT_EQ(pad.position, kamehameha(expected.type).start);
    for (const ShotParam& shot : pad.shots) EXPECT_TRUE(shot.startX);
  }
}

TEST(LaunchPadScript, AnIdlePadIsHiddenAndStill) {
  Launcher mine("010_bomb");
  for (int frame = 0; frame < 100; ++frame) mine.script.refresh();
  EXPECT_FALSE(mine.pad.isVisible);
  EXPECT_EQ(mine.pad.position, kamehameha("010_bomb").start);
  EXPECT_TRUE(mine.pad.shots.empty());
}

TEST(LaunchPadScript, FiringDuringARunStartsItAfresh) {
  Launcher bomber("030_bakugekiki");
  bomber.script.firePad();
  for (int frame = 0; frame < 10; ++frame) bomber.script.refresh();
  // A full 62 frames and not the 52 that were left, so the second firing goes back to the
  // beginning.
  EXPECT_EQ(bomber.run(), 62);
  EXPECT_NEAR(bomber.pad.lastSeenAt.y, -63.4, 1e-9);
}

TEST(LaunchPadScript, TheTwoBarrelsFireInTurnFromTheTop) {
  Launcher tank("080_bazTank");
  tank.run();
  // Two runs of eight shots each show that the turns also hold across runs. The top barrel, at
  // 120, fires shots with gravity and the lower one, at 160, shots without.
  tank.run();
  bool isTop = true;
  for (const ShotParam& shot : tank.pad.shots) {
    EXPECT_EQ(shot.startY, isTop ? 120 : 160);
    EXPECT_EQ(std::get<ShotVelocity>(shot.moveType).gravity.has_value(), isTop);
    isTop = !isTop;
  }
}

TEST(LaunchPadScript, TheMagiciansWindIsDrawnOnceAndTheSaucersForEveryShot) {
  Launcher magician("070_magician");
  magician.run();
  magician.run();
  // Both runs together fire 70 shots, all with one sideways speed, so the second run does not draw
  // again.
  ASSERT_EQ(magician.sidewaysSpeeds().size(), 1U);
  EXPECT_GE(*magician.sidewaysSpeeds().begin(), 1);

  Launcher saucer("050_UFO");
  saucer.run();
  // Only a lower bound, as some of the 17 draws may coincide.
  EXPECT_GT(saucer.sidewaysSpeeds().size(), 5U);
}

TEST(KamehamehaTypeParam, EveryRowNamesAnAttackAndPricesTheNext) {
  const auto rows = kamehamehaTypeParam();
  for (const KamehamehaTypeRow& row : rows) {
    EXPECT_GT(kamehameha(row.type).getPower().blowPower, 0);
    // Compares addresses to recognise the last row, the only one without a price. This works only
    // while the loop takes its rows by reference.
    EXPECT_EQ(row.money.has_value(), &row != &rows.back());
  }
  EXPECT_THROW(kamehameha("110_unknown"), std::out_of_range);
}

}  // namespace
}  // namespace pelloran
