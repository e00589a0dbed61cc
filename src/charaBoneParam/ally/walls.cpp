// The fighters that only stand in the way. Their motionless attack is when they look whether to walk on.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Shared by the whole family, so a change here alters the rhythm of every wall. The phases add up
// to 800 ms.
constexpr AttackTime waiting{400, 200, 200};

// The hidden `reverseBody` carries the other face of the figure. The win pose sets the scale back
// to 1, so that a figure that was walking back doesn't stay turned. No shots are given, which is
// what makes the attack harmless.
CharaType gesoku() {
  return {
      .param = {.charaType = "gesoku", .body = {S, M}, .bone = {-10, 0}, .shadow = {48, 8, -6},
                .HPBar = {{-26, -46}}, .attackTime = waiting,
                .deckChara = {-4, -16}, .equipmentItemPosition = {10, 0}},
      .rig = {hidden({reverseBody, "gesoku_002_4451"}), {_body, "gesoku_001_4451"}},
      .win = {facingTheFoe},
  };
}

// Has a reverse face too, and so needs the same win pose.
CharaType teiso() {
  return {
      .param = {.charaType = "teiso", .body = {M, M}, .bone = {-6, 0}, .shadow = {70, 16, -6},
                .HPBar = {{-26, -56}}, .attackTime = waiting,
                .deckChara = {0, -18}, .equipmentItemPosition = {22, -4}, .isSendToBack = true},
      .rig = {hidden({reverseBody, "teiso_ura_6151"}), {_body, "teiso_6151"}},
      .win = {facingTheFoe},
  };
}

// A single picture with no reverse face, hence no win pose.
CharaType minato() {
  return {
      .param = {.charaType = "minato", .body = {L, L}, .bone = {6, 0}, .shadow = {66, 16, 18},
                .HPBar = {{-20, -56}}, .attackTime = waiting,
                .deckChara = {-10, -28}, .equipmentItemPosition = {22, -4}, .isSendToBack = true},
      .rig = {{_body, "minato_8374"}},
  };
}

// Has the same bare build, one picture and no poses.
CharaType tsukeishi() {
  return {
      .param = {.charaType = "tsukeishi", .body = {S, S}, .bone = {-8, 0}, .shadow = {34, 10, -8},
                .HPBar = {{-26, -36}}, .attackTime = waiting,
                .deckChara = {0, -4}, .equipmentItemPosition = {12, 16}},
      .rig = {{_body, "tsukeishi_3927"}},
  };
}

// The one wall placed in the sky. Its frames alternate while it walks, but all three attack phases
// hold frame 1, so it seems to pause.
CharaType tsukeishiF() {
  return {
      .param = {.charaType = "tsukeishiF", .positionType = sky, .body = {S, S}, .bone = {-12, -2},
                .shadow = {36, 14, -10}, .HPBar = {{-26, -36}}, .attackTime = waiting,
                .deckChara = {0, -24}, .equipmentItemPosition = {18, 16}},
      .sprite = SpriteRig{.frames = "tsukeishiF_00?_4833", .walk = {1, 2}, .walkTime = 200,
                          .attack_standby = {{1}}, .attack_exec = {{1}}, .attack_back = {{1}}},
      .skyBob = SkyBob{},
  };
}

}  // namespace

// The order here is the order in which the caller receives them.
Family walls() { return {gesoku(), teiso(), minato(), tsukeishi(), tsukeishiF()}; }

}  // namespace pelloran::cast
