/*
 * Turns an attack's data into calls on the pad, one battle frame at a time. `refresh` moves the
 * pad before it fires, so a shot leaves from the new position, and only then counts the frame or
 * ends the run.
 */
#include "kamehamehaParam/LaunchPadScript.h"

namespace pelloran {

LaunchPadScript::LaunchPadScript(const Kamehameha& attack, LaunchPadControl& pad, Random& random)
    : attack_(attack), pad_(pad), random_(random), loadedShot_(attack.shot) {
  // Once per script, not per run: later runs reuse the same drawn values.
  if (attack_.load) attack_.load(loadedShot_, random_);
  reset();
}

void LaunchPadScript::firePad() {
  reset();
  isEnabled_ = true;
  pad_.setVisible(true);
}

void LaunchPadScript::refresh() {
  if (!isEnabled_) return;
  position_ = position_ + std::visit([this](const auto& move) { return step(move); }, attack_.move);
  pad_.moveTo(position_);
  fireIfDue();
  // With an `endCount` of 80, frame 81 still moves the pad and then hides it.
  if (frame_ > attack_.endCount) {
    reset();
  } else {
    ++frame_;
  }
}

void LaunchPadScript::reset() {
  isEnabled_ = false;
  frame_ = 0;
  position_ = attack_.start;
  pad_.setVisible(false);
  pad_.moveTo(position_);
}

Point LaunchPadScript::step(const Kamehameha::Sortie& sortie) const {
  // Frame 0 falls through to no movement, so `lastInFrame` is also the number of steps in.
  if (frame_ > sortie.lastStandingFrame) return {-sortie.refreshCountX, 0};
  if (frame_ > 0 && frame_ <= sortie.lastInFrame) return {sortie.refreshCountX, 0};
  return {};
}

Point LaunchPadScript::step(const Kamehameha::Swoop& swoop) const {
  return {swoop.refreshCountX, swoop.refreshCountY - swoop.lift * frame_};
}

void LaunchPadScript::fireIfDue() {
  const Kamehameha::Volley& volley = attack_.volley;
  const int sinceFirst = frame_ - volley.first;
  if (sinceFirst < 0 || frame_ > volley.last || sinceFirst % volley.step != 0) return;

  // A fresh copy keeps `aim`'s changes from reaching the next shot.
  ShotParam shot = loadedShot_;
  attack_.aim(shot, {.pad = position_, .shotsFired = sinceFirst / volley.step, .random = random_});
  pad_.fire(shot);
  if (attack_.hasMuzzleBlast) pad_.muzzleBlast({shot.startX.value_or(position_.x), shot.startY});
}

}  // namespace pelloran
