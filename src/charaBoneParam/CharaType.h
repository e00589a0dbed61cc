// One kind of character, all of it data: its numbers, its figure and how the figure moves.
// `Bone` builds and animates it; ally/, enemy/ and fortress/ hold the types, written with builders.h.
#pragma once

#include <optional>
#include <vector>

#include "charaBoneParam/CharaTypeParam.h"
#include "charaBoneParam/Rig.h"
#include "charaBoneParam/action/Motion.h"
#include "gen/catalog/soundNames.h"

namespace pelloran {

struct CharaType {
  CharaTypeParam param;

  std::optional<SpriteRig> sprite;
  std::vector<RigPart> rig;  // back to front, and in front of the sprite

  Walk walk;
  std::vector<Swing> attack;
  std::vector<Swing> secondAttack;  // goes with `secondShotParam`
  std::vector<PartPose> win;        // held while it hops
  std::optional<SkyBob> skyBob;
  std::optional<Puff> puff;
  std::optional<QuestSound> attackSound;  // as the shots leave
};

}  // namespace pelloran
