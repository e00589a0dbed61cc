// Runs a character's attack: the figure's three phases, the shots at the start of the second, and at the
// end the choice between walking on and standing. The battle keeps one for each fighter of the deck and one
// for each type of enemy, so all the enemies of a type take turns at its two patterns.
#pragma once

#include "charaBoneParam/Bone.h"
#include "charaBoneParam/CharaTypeParam.h"
#include "gen/catalog/soundNames.h"

namespace pelloran {

// All that an attack knows of the battle: the character who makes it. Before one ends, its figure must be
// removed, cancelled or turned back.
class Attacker {
 public:
  virtual ~Attacker() = default;

  // Its record in this battle, with its own power and attack times.
  virtual const CharaTypeParam& param() const = 0;
  virtual void fire(const ShotParam& shot, double meanFps) = 0;
  virtual void play(QuestSound sound) = 0;
  // The short probe finds no foe, and no terminus wall holds it.
  virtual bool isWayFree() const = 0;
  // A fighter's slot says "running". An enemy always is.
  virtual bool isRunning() const = 0;

  bool isStop = false;
  bool isNowAttacking = false;
};

class Attack {
 public:
  // Every phase and delay is stretched by 30 over `meanFps`; a fighter's sprite clips are not. Shots still
  // waiting from the last attack are dropped.
  void start(Attacker& attacker, const Bone& bone, double meanFps);

  AttackPattern pattern() const { return pattern_; }

 private:
  void fire(Attacker& attacker, const Bone& bone, double meanFps) const;
  void finish(Attacker& attacker, const Bone& bone);

  AttackPattern pattern_ = AttackPattern::first;
};

}  // namespace pelloran
