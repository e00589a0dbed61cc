// What the deck's luck does to the odds of a battle: rare enemies and dropped items both come
// 1 + luck / 250 times as often, so five fighters of full luck treble them.
#pragma once

namespace pelloran {

class Random;

class LuckCoeff {
 public:
  // From the luck of all the deck's fighters together. Without any, chances stay as written.
  explicit LuckCoeff(int totalLuck = 0) : totalLuck_(totalLuck) {}

  // A chance per mille times the coefficient, rounded down.
  int scale(int perMille) const;
  // Draws once against that scaled chance.
  bool roll(int perMille, Random& random) const;

 private:
  int totalLuck_;
};

}  // namespace pelloran
