/*
 * Derives a battle's walls, enemy total and final waves from its constant record, which stays
 * unchanged.
 */
#include "questParam/QuestParam.h"

namespace pelloran {

TerminusWalls QuestParam::terminusWall() const {
  constexpr double thickness = g::charaBodySideS_half;
  // One and a half thicknesses to the centre leaves a gap of one thickness before the wall.
  constexpr double fromFortress = 1.5 * thickness;
  return {.left = {queenX + fromFortress, thickness}, .right = {satanX() - fromFortress, thickness}};
}

int QuestParam::enemyCount() const {
  int count = 0;
  for (const Wave& enemies : wave) count += static_cast<int>(enemies.size());
  return count;
}

Waves QuestParam::wavesToPlay(LuckCoeff luck, Random& random) const {
  return changeWave ? (*changeWave)(wave, luck, random) : wave;
}

}  // namespace pelloran
