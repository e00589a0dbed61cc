/*
 * Works out by chance what a hit takes, and the x where a knock-back ends.
 */
#include "defenseGame/collision/damage.h"

#include "questParam/QuestParam.h"

namespace pelloran {

Damage rollDamage(int power, Random& random) {
  const bool isCriticalHit = g::criticalHitVarianceDef(random) == 1;
  // The division is in whole numbers: a critical power of 15 gives 22 before the variance.
  return {(isCriticalHit ? power * 3 / 2 : power) + g::damageVariance(random), isCriticalHit};
}

double blowShotX(const BlowTarget& target, double blowPower, const QuestParam& quest) {
  constexpr double clearance = g::charaBodySideS_half + 6;  // from the fortress's centre to its front edge
  const double x = target.x + blowPower;
  // A fighter thrown too far ends with its front edge level with the fortress's front.
  if (target.isAlly) return x > quest.queenX ? x : quest.queenX + clearance - target.bodyW / 2;
  return x < quest.satanX() ? x : quest.satanX() - clearance + target.bodyW / 2;
}

}  // namespace pelloran
