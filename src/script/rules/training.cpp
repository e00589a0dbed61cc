/*
 * Prices the training of a fighter's stats and carries it out. `pricesOf` finds where the fighter
 * stands on a stat's cost curve, and both `minimumCost` and `trainingGain` start from there, so
 * the least amount asked for is one that buys a point. `train` works out all gains first, then
 * writes them to the record under the ceilings and takes the money.
 */
#include "script/rules/training.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "gen/catalog/g.h"
#include "gen/catalog/str.h"
#include "script/rules/goals.h"

namespace pelloran::rules {
namespace {

// The point at index i costs (i + 1) ^ exponent / divisor.
struct Curve {
  double exponent;
  // Grades count from 1. A larger divisor makes each point cheaper.
  std::array<double, 4> divisorByGrade;
  int firstIndex;  // where a new fighter stands, whatever its type starts with
};

// In the order of `Stat`.
constexpr Curve curves[] = {
    {1.28, {0.9, 1.5, 2.2, 3}, g::lowestAllyDefMaxHP},
    {1.28, {0.4, 0.7, 1.1, 1.6}, g::lowestAllyDefPower},
    {1.26, {0.3, 0.5, 0.8, 1.2}, g::lowestAllySpeed},
};

// One fighter's place on the curve of one stat.
struct Prices {
  double exponent;
  double divisor;
  int nextIndex;

  // With exponent 1.28 and divisor 0.9, index 9 costs about 21.17, for which `minimum` asks 21.
  double at(int index) const { return std::pow(index + 1, exponent) / divisor; }
  int minimum() const { return static_cast<int>(at(nextIndex)); }
};

std::optional<Prices> pricesOf(const CharaParam& fighter, Stat stat) {
  const auto grade = fighter.growth(stat);
  const auto value = fighter.own(stat);
  if (!grade || !value || *value >= highest(stat)) return std::nullopt;
  const Curve& curve = curves[static_cast<int>(stat)];
  // The place depends on the points gained above the type's default, not on the value itself: 130
  // over a default of 100 stands 30 steps past the first index.
  const int trained = std::max(*value - fighter.def(stat).value(), 0);
  return Prices{curve.exponent, curve.divisorByGrade.at(*grade - 1), curve.firstIndex + trained};
}

// `gains` is taken by value because its `operator[]` is not const.
int raised(int value, Stat stat, PerStat gains) { return std::min(value + gains[stat], highest(stat)); }

}  // namespace

std::optional<int> minimumCost(const CharaParam& fighter, Stat stat) {
  const auto prices = pricesOf(fighter, stat);
  return prices ? std::optional(prices->minimum()) : std::nullopt;
}

int trainingGain(const CharaParam& fighter, Stat stat, int amount) {
  const auto prices = pricesOf(fighter, stat);
  if (!prices || amount < prices->minimum()) return 0;
  int index = prices->nextIndex;
  // `sum` includes the next point not yet paid for, so the loop stops at the first one out of
  // reach. If the prices run 21.17, 23.92, 26.74, then 50 buys two points, and 21 buys none in the
  // loop but one by the rule below.
  double sum = prices->at(index);
  while (sum <= amount && index < highest(stat)) sum += prices->at(++index);
  // The minimum cost is rounded down, and still buys its point.
  return std::max(index - prices->nextIndex, 1);
}

Outcome<TrainingResult> train(Cont& cont, const OrgId& charaOrgId, PerStat amounts, Random& random) {
  const CharaParam before = getCharaParam(cont, charaOrgId);
  if (before.type->isBomb()) return Refusal{str::notOffered};
  if (cont.money < amounts.total()) return Refusal{str::tarinaiMoney};
  if (amounts.total() <= 0) return Refusal{str::notSelectedMoney};

  // One draw decides for all three stats.
  TrainingResult result{.isGreatSuccess = g::isGreatSuccessTraining(random)};
  for (const Stat stat : allStats) {
    const int gain = trainingGain(before, stat, amounts[stat]);
    // A gain of 3 becomes 5, and 0 stays 0.
    result.gains[stat] = result.isGreatSuccess ? greatSuccessGain(gain) : gain;
  }
  CharaRecord& fighter = cont.chara.at(charaOrgId);
  fighter.HP = raised(fighter.HP.value(), Stat::maxHP, result.gains);
  if (fighter.PW) fighter.PW = raised(*fighter.PW, Stat::power, result.gains);
  fighter.SP = raised(fighter.SP, Stat::speed, result.gains);
  cont.money -= amounts.total();
  mark(cont, DairyTask::train);
  return result;
}

}  // namespace pelloran::rules
