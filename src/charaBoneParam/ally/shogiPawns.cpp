// The shogi pawn and its promotion. Each shows its other face when it turns back.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The lunge moves `bone` along x while the turn tilts it from -10 to 40 and back to 0, so both can
// run on the same part. Frame 3 is kept for walking in reverse.
CharaType fu() {
  return {
      .param = {.charaType = "fu", .attackType = short_shot, .body = {S, S},
                .shadow = {30, 10}, .HPBar = {{-20, -40}}, .attackTime = {600, 200, 200},
                .deckChara = {0, -4}, .equipmentItemPosition = {4, 12},
                .shotParam = melee({{low}})},
      .sprite = SpriteRig{.frames = "fu_00?_2626", .walk = {1, 2}, .walkTime = 400,
                          .attack_standby = {{2}}, .attack_exec = {{2}}, .attack_back = {{1}},
                          .stills = {.walk_reverse = 3}},
      .attack = {lunge(10, -6), turn(bone, -10, 40, 0)},
      .win = {facingTheFoe},
  };
}

// The sprite is assigned as a whole, so nothing of the base's survives in it and `walk_reverse`
// must be given again. The attack drops the tilt; the blow and the win pose are inherited.
CharaType tokin() {
  CharaType type = fu();
  type.param.charaType = "tokin";
  type.param.shadow.x = -1;
  type.sprite = {.frames = "tokin_00?_5326", .walk = {1, 2}, .walkTime = 400,
                 .attack_standby = {.frames = {1, 2}, .loops = 8}, .attack_exec = {{3}},
                 .attack_back = {{1}}, .stills = {.win = 2, .walk_reverse = 4}};
  type.attack = {lunge(10)};
  return type;
}

}  // namespace

Family shogiPawns() { return {fu(), tokin()}; }

}  // namespace pelloran::cast
