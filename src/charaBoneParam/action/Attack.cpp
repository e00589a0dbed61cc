/*
 * `start` marks the attacker as busy and hands the figure a callback, which fires the shots at
 * exec and, at finish, settles the stance and frees the attacker.
 */
#include "charaBoneParam/action/Attack.h"

#include "charaBoneParam/CharaType.h"

namespace pelloran {

void Attack::start(Attacker& attacker, const Bone& bone, double meanFps) {
  attacker.isNowAttacking = true;
  bone.cancelTimers();
  bone.attack(attacker.param().attackTime, g::maxFps / meanFps, pattern_,
              [this, &attacker, bone, meanFps](Moment moment) {
                if (moment == Moment::exec) fire(attacker, bone, meanFps);
                if (moment == Moment::finish) finish(attacker, bone);
              });
}

void Attack::fire(Attacker& attacker, const Bone& bone, double meanFps) const {
  if (!attacker.param().attackType) return;
  if (const auto sound = bone.type().attackSound) attacker.play(*sound);
  for (const ShotParam& shot : attacker.param().shotsOf(pattern_)) {
    if (shot.delay) {
      // The timer holds a copy of the shot but only a reference to the attacker, so it must be
      // cancelled before the attacker goes.
      bone.later(*shot.delay * g::maxFps / meanFps,
                 [&attacker, shot, meanFps] { attacker.fire(shot, meanFps); });
    } else {
      attacker.fire(shot, meanFps);
    }
  }
}

void Attack::finish(Attacker& attacker, const Bone& bone) {
  if (!attacker.isWayFree()) {
    attacker.isStop = true;
  } else if (attacker.isRunning()) {
    attacker.isStop = false;
    bone.walk();
  }
  // The turn passes even for a type with one pattern, as `shotsOf` then falls back on `shotParam`.
  pattern_ = pattern_ == AttackPattern::first ? AttackPattern::second : AttackPattern::first;
  attacker.isNowAttacking = false;
}

}  // namespace pelloran
