/*
 * Builds the wave banner off screen and hands it two tweens, after which it needs no further
 * calls. Nothing is returned, because removeAfter takes the group away when the second tween
 * completes.
 */
#include "defenseGame/hud/WaveView.h"

#include "defenseGame/removeAfter.h"
#include "gen/catalog/g.h"
#include "gen/widget/Imaber.h"

namespace pelloran {
namespace {

constexpr Point messageTop{g::CW / 2, 65};
constexpr Point numberTopRight{g::CW / 2 + 36, 158};
constexpr Point lastAttackAt{g::CW / 2, 75};
constexpr double slideTime = 400;
constexpr double leaveDelay = 1800;

}  // namespace

void WaveView(const Group& parent, int waveNum, int waveCount, Rgb numberColour) {
  // The children use their resting coordinates; only the group is shifted, by one screen width, so
  // x = 0 brings them all into place.
  const Group banner = parent.group({g::CW, 0});
  banner.setAlpha(0);
  banner.image(sheet::world["waveMessage_214106"], messageTop, {.anchor = Anchor::top});
  Imaber(banner, waveNum,
         {.at = numberTopRight, .digits = &sheet::number_2448, .color = numberColour, .maxVal = waveCount});
  if (waveNum == waveCount) banner.image(sheet::world["waveLastAttack_16530"], lastAttackAt);

  banner.to({.x = 0, .alpha = 1, .time = slideTime});
  // The delay of 1800 ms outlasts the 400 ms slide in, so the two tweens never pull at x and alpha
  // together.
  removeAfter(banner, {.x = -g::CW, .alpha = 0, .time = slideTime, .delay = leaveDelay});
}

}  // namespace pelloran
