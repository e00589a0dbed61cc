// A blow in flight: a thrown fruit, a falling bomb, or the unseen strike of a melee fighter.
// The look follows the hit body, which lives in field coordinates and does not scroll.
#pragma once

#include "defenseGameParam/ShotLook.h"
#include "defenseGameParam/ShotParam.h"
#include "platform/physics/PhysicsWorld.h"

namespace pelloran {

struct Field;

// What a shot takes from whoever fires it.
struct Shooter {
  enum class Kind { fighter, enemy, launchPad };

  Kind kind;
  double x = 0;
  double strikeX = 0;  // where an unseen shot starts
  double shadowY = g::groundY;
  double execTime = 0;  // ms that a slide takes, unless its entry says
  Rgb color;            // of a picture
};

class Shot {
 public:
  // It can neither be seen nor hit anything before its first frame, but a slide starts at once.
  Shot(Field& field, int id, const Shooter& shooter, const ShotParam& entry, double meanFps);
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  // Advances one frame. True once the shot is spent and can be dropped.
  bool refresh();

  const ShotParam& entry() const { return entry_; }
  const Body& body() const { return body_; }
  bool isAlly() const { return isAlly_; }
  bool isVelocity() const { return std::holds_alternative<ShotVelocity>(entry_.moveType); }
  // A mine: it lies in wait and may never go off.
  bool isNoRemoveShot() const;
  bool isActive() const { return isActive_; }
  void spend() { isActive_ = false; }

  // Of the look. The slide goes by its tag.
  void pause() const { look_.pause(); }
  void resume() const { look_.resume(); }

 private:
  void slide(const ShotTransition& transition, double time);
  void appear();
  void checkBounds();
  void fly(ShotVelocity& velocity);

  Field& field_;
  ShotParam entry_;  // its velocity is the present one
  bool isAlly_;
  double shadowY_;
  Owned<Body> body_;
  Owned<ShotLook> look_;
  Owned<Image> shadow_;
  bool hasAppeared_ = false;
  bool isActive_ = true;
};

}  // namespace pelloran
