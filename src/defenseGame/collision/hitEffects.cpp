/*
 * Gives a hit its picture and sound. startContactFlash() serves bumps and shields with one small
 * image; startCollisionEffect() takes the bursts and the sound from the shot's particle type, and
 * a critical hit adds a sound word. Images made here go to removeAfter() with their closing
 * animation, while bursts come from the field's shared pools.
 */
#include "defenseGame/collision/hitEffects.h"

#include "defenseGame/Field.h"
#include "defenseGame/removeAfter.h"
#include "gen/catalog/Color.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr std::string_view soundWords[] = {"baki_4122", "bashi_4122", "boko_4122", "dogo_4122"};
constexpr Bounds hitSpread{-4, -8, 4, 8};

void throwSoundWord(const Field& field, Point at, bool isAllyShot, bool isOnFortress) {
  Random& random = field.random;
  // The sign serves both drift and tilt. An allied word drifts 4 to 16 to the right, or 4 to 8 to
  // the left when it comes off a fortress.
  const double ahead = isAllyShot ? 1 : -1;
  // The draw starts at 1, so one is taken off to get an index from 0 to 3.
  const Frame word = sheet::soundText[soundWords[random.between(1, std::size(soundWords)) - 1]];
  const Rgb colour = isAllyShot ? Color::lightBlue : Color::orangeRed;
  // Off a fortress it bounces back, which keeps it on the screen.
  const double drift = ahead * (isOnFortress ? -random.between(4, 8) : random.between(4, 16));
  removeAfter(field.soundTextGrp.image(word, at, {.tint = colour}), {.x = at.x + drift,
                                                                     .y = at.y - random.between(50, 90),
                                                                     .scale = 1.5,
                                                                     .rotation = ahead * random.between(4, 8),
                                                                     .time = 800,
                                                                     .easing = Easing::outBounce});
}

}  // namespace

void startContactFlash(const Field& field, Point at) {
  const Image flash =
      field.worldGrp.image(sheet::world["hexagon_3232"], at, {.size = Extent{16, 16}, .alpha = 0.8});
  removeAfter(flash, {.scale = 1.6, .alpha = 0.2, .time = 100});
  field.play(QuestSound::bon);
}

void startCollisionEffect(Field& field, const Shot& shot, HitLook hit) {
  // Size m is as far as this may go, since strikes and slashes have no pool for l.
  const EffectSize size = hit.isCriticalHit ? EffectSize::m : EffectSize::s;
  // Half a body's side further on in the shot's direction, so that the burst shows in the target;
  // the scatter keeps repeated hits off one spot.
  const Point intoTarget{shot.isAlly() ? g::charaBodySideS_half : -g::charaBodySideS_half, 0};
  const Point at = shot.body().position() + intoTarget + field.scatter(hitSpread);

  switch (shot.entry().particleType) {
    case ParticleType::explosion:
      field.play(QuestSound::explosion001);
      field.effects.explosion(size, at);
      break;
    case ParticleType::zangeki:
      field.play(QuestSound::zuba);
      field.effects.maskCircle(size, at);
      field.effects.zangeki(size, at, shot.isAlly());
      break;
    case ParticleType::strike:
      field.play(field.random.between(1, 2) == 1 ? QuestSound::bishi001 : QuestSound::bishi002);
      field.effects.maskCircle(size, at);
      field.effects.strike(size, at);
      break;
  }
  field.effects.broken(at);
  if (hit.isCriticalHit) throwSoundWord(field, at, shot.isAlly(), hit.isOnFortress);
}

}  // namespace pelloran
