// The arithmetic of a hit: how much it takes, and where it throws its target.
#pragma once

namespace pelloran {

class Random;
struct QuestParam;

struct Damage {
  int amount = 0;
  bool isCriticalHit = false;
};

// One hit in twelve has half as much power again, and every hit gains a little by chance.
Damage rollDamage(int power, Random& random);

struct BlowTarget {
  bool isAlly;
  double x;
  double bodyW;
};

// Where a knock-back ends. Nobody is thrown past their own fortress.
double blowShotX(const BlowTarget& target, double blowPower, const QuestParam& quest);

}  // namespace pelloran
