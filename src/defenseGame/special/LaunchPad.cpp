/*
 * Gives an attack's script a body on the field. The owner calls firePad and then refresh each
 * frame; the script answers through the private LaunchPadControl overrides, which move the
 * picture, show or hide it and add shots. The constructor goes through set, so there is a script
 * before any other call can reach for it.
 */
#include "defenseGame/special/LaunchPad.h"

#include "defenseGame/Field.h"
#include "imageSheet/sheets.h"

namespace pelloran {

LaunchPad::LaunchPad(Field& field, std::string_view kamehamehaType) : field_(field) { set(kamehamehaType); }

void LaunchPad::set(std::string_view kamehamehaType) {
  const Kamehameha& attack = kamehameha(kamehamehaType);
  Sequence sequence{.time = Kamehameha::spriteTime};
  for (const std::string_view name : attack.frames) sequence.frames.push_back(sheet::launchPad[name]);
  sprite_ = field_.launchPadGrp.sprite(sequence);
  sprite_.play();
  // Only x follows the pad later on. The height set here stays, and fire passes it on as the
  // shadow height of each shot.
  shadow_ = field_.shadowGrp.image(sheet::gen["shadow_4816"], {0, attack.shadow.y},
                                   {.size = Extent{attack.shadow.w, attack.shadow.h}});
  // Replacing the script drops any attack under way. The cast is made here because the base is
  // private, and emplace could not convert to it from outside the class.
  script_.emplace(attack, static_cast<LaunchPadControl&>(*this), field_.random);
}

void LaunchPad::shotRemove() { field_.allyShots.clear(); }

void LaunchPad::refresh(int meanFps) {
  // Stored before the script runs, since the script may call fire during its refresh and the shot
  // takes this rate.
  meanFps_ = meanFps;
  script_->refresh();
}

void LaunchPad::moveTo(Point position) {
  sprite_.setPosition(position);
  shadow_.setX(position.x);
}

void LaunchPad::setVisible(bool isVisible) {
  sprite_.setVisible(isVisible);
  shadow_.setVisible(isVisible);
}

void LaunchPad::fire(const ShotParam& shot) {
  field_.addShot({.kind = Shooter::Kind::launchPad, .shadowY = shadow_.y()}, shot, meanFps_);
}

void LaunchPad::muzzleBlast(Point position) { field_.effects.explosion(EffectSize::m, position); }

}  // namespace pelloran
