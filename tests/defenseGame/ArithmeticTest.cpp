// The battle's sums and schedules, without a battle.
#include <gmock/gmock.h>

#include "defenseGame/GameParam.h"
#include "defenseGame/MeanFps.h"
#include "defenseGame/WaveSpawner.h"
#include "defenseGame/collision/damage.h"
#include "questParam/quests.h"
#include "support/progress.h"

namespace pelloran {
namespace {

// Each test feeds one rule fixed input, such as loaded dice, a list of frame rates or a crowd
// given frame by frame, and compares the outcome with numbers worked out by hand. No stage or
// figure is built, so a failure here points to the rule itself. The spawner tests go through
// spawnLog, which turns its steps into lines that begin with the frame.
TEST(Damage, IsPowerPlusChanceAndHalfAgainOnACritical) {
  const struct {
    int power, criticalRoll, extra, amount;
  } cases[] = {{10, 2, 1, 11}, {10, 12, 9, 19}, {10, 1, 1, 16}, {11, 1, 9, 25}};
  for (const auto& [power, criticalRoll, extra, amount] : cases) {
    // The critical roll is drawn first and the extra second, and a roll of 1 is critical. Only the
    // power grows by half, not the extra: 11 + 5.5 + 9 = 25.5 gives 25.
    LoadedDice dice{criticalRoll, extra};
    const Damage damage = rollDamage(power, dice);
    EXPECT_EQ(damage.amount, amount);
    EXPECT_EQ(damage.isCriticalHit, criticalRoll == 1);
  }
}

TEST(KnockBack, StopsAtTheTargetsOwnFortress) {
  const struct {
    BlowTarget target;
    double blowPower, endX;
  } cases[] = {
      {{false, 200, 24}, 300, 500}, {{false, 220, 24}, 300, 514}, {{false, 480, 72}, 300, 538},
      {{true, 200, 24}, -100, 100}, {{true, 148, 24}, -100, 54},  {{true, 100, 72}, -160, 30},
  };
  // What stops at the limit is the target's near edge, so a wide body's middle goes farther: 514 -
  // 12 and 538 - 36 are both 502, and on the other side 54 + 12 and 30 + 36 are both 66.
  for (const auto& [target, blowPower, endX] : cases) {
    EXPECT_EQ(blowShotX(target, blowPower, questParam("1_1")), endX) << "from " << target.x;
  }
}

TEST(MeanFps, AveragesFiveCappedFramesAndNeverReachesZero) {
  MeanFps mean;
  std::vector<int> means;
  // The window starts full of 30s, so the second mean is (4 * 30 + 0.9) / 5, cut to 24. Five slow
  // frames would give 0, which is raised to 1.
  for (const double rate : {60.0, 0.9, 0.5, 0.5, 0.5, 0.5, 7.5, 30.0}) means.push_back(mean.update(rate));
  EXPECT_THAT(means, testing::ElementsAre(30, 24, 18, 12, 6, 1, 1, 7));
}

// What the spawner does in those frames, on a field whose crowd is `enemiesAt` that frame.
std::vector<std::string> spawnLog(const QuestParam& quest, Waves waves, int frames, int (*enemiesAt)(int)) {
  Random random;
  WaveSpawner spawner(quest, std::move(waves), random);
  std::vector<std::string> log;
  for (int frame = 1; frame <= frames; ++frame) {
    const WaveSpawner::Step step = spawner.refresh({frame, enemiesAt(frame), false});
    if (step.waveBegun) log.push_back(std::to_string(frame) + " wave " + std::to_string(*step.waveBegun));
    if (step.enemy) log.push_back(std::to_string(frame) + " " + std::string(*step.enemy));
  }
  return log;
}

TEST(WaveSpawner, SendsEachWaveOnceTheFieldIsClear) {
  // Frame 300 is the first clear one, and the next wave begins 51 frames later, at 351. The crowd
  // from frame 93 on does not hold back b, whose wave has already begun.
  const auto busyUntil300 = [](int frame) { return frame > 92 && frame < 300 ? 1 : 0; };
  EXPECT_THAT(spawnLog(questParam("1_1"), {{"a", "b"}, {"c"}}, 2000, busyUntil300),
              testing::ElementsAre("52 wave 1", "90 a", "130 b", "351 wave 2", "389 c"));
}

TEST(WaveSpawner, InPracticeGoesOnUntilElevenStand) {
  // The third a would be due at 243, but eleven are standing until 399, so it comes at 400, as
  // soon as there are ten.
  const auto crowd = [](int frame) { return frame > 170 && frame < 400 ? 11 : 10; };
  EXPECT_THAT(spawnLog(questParam("confirm"), {{"a"}}, 450, crowd),
              testing::ElementsAre("81 a", "162 a", "400 a"));
}

TEST(AllyOrgParam, CountsTheWornItemWithinTheGamesBounds) {
  const struct {
    const char* item;
    int maxHP, power, speed;
    double standby;
    bool isHeavy;
  } cases[] = {
      {"brief", 80, 1, 30, 1040, false},
      {"namanikuK", 1, 130, 30, 1050, false},
      {"shinin", 20, 10, 130, 900, false},
      {"bunchin", 40, 30, 30, 1000, true},
  };
  for (const auto& [item, maxHP, power, speed, standby, isHeavy] : cases) {
    SCOPED_TRACE(item);
    Cont cont = freshCont();
    giveItem(cont, "worn", item);
    // EI holds the key under which the item was given, not the item's name.
    giveFighter(cont, "wearer", "paseriChan").EI = "worn";
    const CharaTypeParam param = AllyOrgParam(cont, "wearer").param;
    EXPECT_EQ(param.maxHP, maxHP);
    EXPECT_EQ(param.shotParam.at(0).power, power);
    EXPECT_EQ(param.speed, speed);
    EXPECT_DOUBLE_EQ(param.attackTime.standby, standby);
    EXPECT_EQ(param.isHeavy, isHeavy);
  }
}

}  // namespace
}  // namespace pelloran
