// One blow of an attack: where it starts, how it moves, what it looks like and what it does.
// Positions are field coordinates. Times are ms at 30 frames a second; the battle stretches them
// when it runs slower.
#pragma once

#include <optional>
#include <variant>

#include "defenseGameParam/shotImgParam.h"
#include "gen/catalog/g.h"

namespace pelloran {

// The family of the effect and the sound of a hit.
enum class ParticleType { strike, explosion, zangeki };

// A straight slide by (x, y): a melee strike or a blast. It passes other shots and ignores shields.
struct ShotTransition {
  double x = 0;
  double y = 0;
  std::optional<double> time;   // absent: as long as its owner's exec phase
  bool isNoRemoveShot = false;  // it lies where the slide ends, until it hits something
};

// Free flight, in units a frame.
struct ShotVelocity {
  double x = 0;
  double y = 0;
  std::optional<double> gravity;  // with any gravity, even 0, the look turns along the path
};

struct ShotParam {
  // Absent: a shot with a look starts at its owner's x plus `startRelativeX`, an unseen one just
  // inside the front edge of its owner's body.
  std::optional<double> startX;
  double startRelativeX = 0;
  double startY = 0;
  double w = g::charaBodySideS_half;  // the hit rectangle of an unseen shot
  double h = 2 * g::shotRadius;
  double shotRadius = g::shotRadius;  // the hit circle of a picture or a sprite
  std::variant<ShotTransition, ShotVelocity> moveType;
  ParticleType particleType = ParticleType::strike;
  int power = 0;
  std::optional<double> blowPower;  // knock-back along x; positive pushes right
  bool isShieldCrash = false;
  std::optional<double> delay;  // after the start of the exec phase
  std::optional<ShotImgParam> shotImgParam;
  bool isGlancing = false;  // of a fighter's: it has half the fighter's power and no knock-back
};

}  // namespace pelloran
