/*
 * Draws separately for each matching enemy, changing its own copy of the waves.
 */
#include "questParam/ChangeWave.h"

#include "platform/Random.h"

namespace pelloran {

Waves ChangeWave::operator()(Waves waves, LuckCoeff luck, Random& random) const {
  for (Wave& wave : waves) {
    for (std::string_view& enemy : wave) {
      if (enemy != target || !luck.roll(rate, random)) continue;
      // Drawn only once a swap is granted: oneIn 4 makes a quarter of swaps jackpots.
      const bool isJackpot = jackpot && random.between(1, jackpot->oneIn) == 1;
      enemy = isJackpot ? jackpot->charaType : replacement;
    }
  }
  return waves;
}

}  // namespace pelloran
