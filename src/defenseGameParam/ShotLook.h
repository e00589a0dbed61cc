// The picture of a shot in flight, already spinning, playing or smoking. Its owner moves and removes it.
#pragma once

#include "defenseGameParam/shotImgParam.h"
#include "platform/display/Group.h"

namespace pelloran {

class Json;

ParticleSettings loadShotParticle(Json& json, const ShotParticle& look);

class ShotLook : public Node {
 public:
  ShotLook() = default;
  // Every look is drawn facing right; an enemy's is mirrored.
  ShotLook(const Group& parent, Point at, const ShotImgParam& look, bool isMirrored, Json& json);

  // Holds its spin, its frames or its smoke still.
  void pause() const;
  void resume() const;

 private:
  Sprite sprite_;
  Emitter emitter_;
};

}  // namespace pelloran
