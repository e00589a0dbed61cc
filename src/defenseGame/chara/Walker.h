// What fighters and enemies have in common: they walk until something stops them, attack at their
// intervals, are knocked back, and fall or blow up. Collisions only mark a walker; its next frame acts.
#pragma once

#include "charaBoneParam/action/Attack.h"
#include "defenseGame/chara/FieldChara.h"
#include "platform/motion/Clock.h"

namespace pelloran {

class Walker : public FieldChara, public Attacker {
 public:
  enum class Fate { stays, dies, retreats };

  const CharaTypeParam& param() const final { return param_; }
  bool isAlly() const { return param_.type == CharaSide::ally; }
  bool isBomb() const { return !param_.maxHP; }
  // Milliseconds since its figure was made.
  double age() const { return age_.elapsed(); }
  // Nothing hurts a newcomer for a moment, nor anyone who has already fallen.
  bool isVulnerable() const { return age() > g::noDamageTime && !isDown(); }

  // One frame on the field. A walker that dies is to be dropped at once.
  Fate refresh(int meanFps);

  // What collisions do to it.
  void halt();
  void reachTerminus();
  void detonate() { fuse_ = Fuse::firstBlast; }
  void knockBack(double targetX);

  // Its part in the closing scene.
  void win() const;
  void lose();

 protected:
  enum class Probe { near, far };

  Walker(Field& field, int id, const CharaTypeParam& param, double x, Attack& attack);

  // The stages of its building, in order.
  void buildFigure();
  void startMoving();
  // Its bar and what goes with it. Gives where the heavy mark belongs.
  Point buildBar(double HP);
  void takeField(g::filter::Row filter);

  double x() const { return body_.x(); }
  void step(double distance);
  void walkOn();
  bool findsFoe(Probe probe) const;
  void startAttack(int meanFps);
  // Fires a detonated bomb's next blast. True after the second.
  bool burnFuse(int meanFps);
  // The puff in which it vanishes.
  Fate die() const;
  // Drops its bar, turns about and walks to its own fortress, where it disappears.
  void goHome(double speed, Callback onGone = {});

  // One frame's step, unless something of its own holds it back.
  virtual void advance() = 0;
  virtual bool mayStepBack() const { return true; }
  // Its close attack, once it is due.
  virtual void strike(int meanFps) = 0;
  // The end of its frame: its blasts, its death, the player's commands.
  virtual Fate settle(int meanFps) = 0;

  Group badges_;          // what it loses when it leaves the fight
  double velocityX_ = 0;  // units a frame, towards the foe
  int refreshCount_ = 0;  // frames towards the next attack
  std::optional<int> attackRefreshCountInterval_;
  bool isTerminus_ = false;  // held by the wall before the foe's fortress

 private:
  enum class Fuse { unlit, firstBlast, secondBlast };

  void move();
  void scheduleAttack(int meanFps);

  void fire(const ShotParam& shot, double meanFps) final;
  void play(QuestSound sound) final;
  bool isWayFree() const final { return !isTerminus_ && !findsFoe(Probe::near); }

  const CharaTypeParam& param_;
  Attack& attack_;
  Stopwatch age_;
  double beforeX_ = 0;  // where its last step ended
  Fuse fuse_ = Fuse::unlit;
};

}  // namespace pelloran
