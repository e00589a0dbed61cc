/*
 * Turns the description of a shot's look into one moving display object, whichever of three kinds
 * it is: a picture, a frame animation or an emitter. The object is held as the Node base, through
 * which the owner moves it. A second, typed handle is kept for the two kinds that pause by calls
 * of their own.
 */
#include "defenseGameParam/ShotLook.h"

#include "gen/catalog/Json.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

Image makePicture(const Group& parent, Point at, const ShotImg& look) {
  Image picture = parent.image(sheet::weapon[look.path], at, {.size = Extent{look.w, look.h}});
  // The spin is a tween without end, so it is pauseTweens that holds a picture still.
  if (const auto& spin = look.rotation) {
    picture.to({.rotation = spin->rotation, .time = spin->time, .iterations = forEver});
  }
  return picture;
}

Sprite makeSprite(const Group& parent, Point at, const ShotSprite& look) {
  Sequence sequence{.time = look.time, .bounce = true};
  for (const std::string_view name : look.frames) sequence.frames.push_back(sheet::weaponSprite[name]);
  Sprite sprite = parent.sprite(sequence, at);
  sprite.play();
  return sprite;
}

}  // namespace

ParticleSettings loadShotParticle(Json& json, const ShotParticle& look) {
  return json.jsonToTable(look.path, look.textureFileName);
}

ShotLook::ShotLook(const Group& parent, Point at, const ShotImgParam& look, bool isMirrored, Json& json) {
  // Assigning through the base sets only the Node part and leaves the typed handles alone. The
  // chained assignments below fill both, so the sprite or emitter and the node are the same
  // object.
  Node& node = *this;
  if (const auto* picture = std::get_if<ShotImg>(&look)) {
    node = makePicture(parent, at, *picture);
  } else if (const auto* frames = std::get_if<ShotSprite>(&look)) {
    node = sprite_ = makeSprite(parent, at, *frames);
  } else {
    node = emitter_ = parent.emitter(loadShotParticle(json, std::get<ShotParticle>(look)), at);
  }
  // Negative scale flips the look about its own origin, so its position needs no correction.
  if (isMirrored) setXScale(-1);
}

// At most one of the typed handles is filled, and for a plain picture neither is. The tests skip
// the empty ones.
void ShotLook::pause() const {
  pauseTweens();
  if (sprite_) sprite_.pause();
  if (emitter_) emitter_.pause();
}

void ShotLook::resume() const {
  resumeTweens();
  if (sprite_) sprite_.play();
  if (emitter_) emitter_.start();
}

}  // namespace pelloran
