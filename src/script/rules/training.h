// Training: money for stat points, each dearer than the last and cheaper with a better growth grade.
// All that is offered is spent, also what buys no point or more than the ceiling can take.
#pragma once

#include <optional>

#include "script/rules/Refusal.h"
#include "script/rules/getCharaParam.h"

namespace pelloran::rules {

// The most that one stat's input holds.
inline constexpr int trainingAmountLimit = 99'999;

// One number for each stat: money offered, or points gained.
struct PerStat {
  int maxHP = 0;
  int power = 0;
  int speed = 0;

  int& operator[](Stat stat) { return stat == Stat::maxHP ? maxHP : stat == Stat::power ? power : speed; }
  int total() const { return maxHP + power + speed; }
  bool operator==(const PerStat&) const = default;
};

// The least money that buys a point. Nothing, and so no input, for a stat that is at its ceiling or that
// the fighter cannot train.
std::optional<int> minimumCost(const CharaParam& fighter, Stat stat);
// The points that this much money buys, before any great success.
int trainingGain(const CharaParam& fighter, Stat stat, int amount);

struct TrainingResult {
  PerStat gains;  // as the result stage shows them: the ceilings are not applied. All 0 is a failure.
  bool isGreatSuccess = false;
};

// Refuses too little money, then an offer of nothing. Marks its daily task.
Outcome<TrainingResult> train(Cont& cont, const OrgId& charaOrgId, PerStat amounts, Random& random);

// What a great success makes of a gain, here and in combining: half as much again, rounded up.
constexpr int greatSuccessGain(int gain) { return (gain * 3 + 1) / 2; }

}  // namespace pelloran::rules
