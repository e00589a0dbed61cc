// The fighters from around the house: the sink, the bath, the hall and the cleaning cupboard.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The wind-up takes 1000 of the 1400 ms, and the single shot leaves as the exec phase begins.
CharaType korokoro() {
  return {
      .param = {.charaType = "korokoro", .attackType = long_shot, .body = {S, M}, .bone = {-6, 13},
                .shadow = {24, 8, -6}, .HPBar = {{-20, -40}}, .attackTime = {1000, 200, 200},
                .deckChara = {0, -4}, .equipmentItemPosition = {12, 0},
                .shotParam = volley({.shotImgParam = look::korokoro}, {{middle, {5, 0}}})},
      .rig = smallBiped({"arm_1001o_0711", "body_1031o_2423", "korokoro_head_3731"}),
      .walk = limbSwing(20, 80),
      .attack = {lunge(6), turn(headGrp, -20, 40, 0)},
      .win = armsUp(),
  };
}

// The wind-up is a tremble of 8 moves, each 4 high and 1200 / 8 = 150 ms long. Then the figure
// leaps 16 and comes down to its rest.
CharaType sankaku() {
  // The three shots share this velocity and one starting height, so only the delay tells them
  // apart. The last waits 320, longer than the blow's 200 ms, and so leaves during the recovery.
  constexpr ShotVelocity lob{0.8, -5.6, 0.3};
  return {
      .param = {.charaType = "sankaku", .attackType = short_shot, .body = {M, L}, .bone = {0, 1},
                .shadow = {48, 16, 0, -2}, .HPBar = {{-30, -54}}, .attackTime = {1200, 200, 200},
                .deckChara = {0, -28}, .equipmentItemPosition = {8, 6},
                .shotParam = volley({.shotRadius = g::shotRadiusM - 4, .shotImgParam = look::sankaku},
                                    {{high - 18, lob},
                                     {high - 18, lob, after(160)},
                                     {high - 18, lob, after(320)}})},
      .rig = {{pFoot, "foot_1210o_1820", {10, 18}, top},
              {mFoot, "foot_1210o_1820", {-6, 18}, top},
              {_body, "sankaku_001_4967", {0, -3}}},
      .walk = stepping(10, 200),
      .attack = {{bone, {.y = -4, .iterations = 8}, {.y = -16}, {.y = 0}}},
  };
}

// The striking arm rests at a tenth of its size, first in the rig and so behind the body. The blow
// stretches it to 0.8 by 1 from its left end, which the anchor holds at the joint, and the
// recovery shrinks it again. The wind-up pose is empty, so for those 200 ms the arm stays small.
CharaType sunokong() {
  return {
      .param = {.charaType = "sunokong", .attackType = short_shot, .body = {M, L}, .bone = {-14, 6},
                .shadow = {74, 24, -14, -2}, .HPBar = {{-20, -42}}, .attackTime = {200, 600, 600},
                .deckChara = {0, -22}, .equipmentItemPosition = {26, 0},
                .shotParam = melee({{low}, {middle}})},
      .rig = {{.part = pArm, .frame = "arm_1511o_6836", .at = {8, 4}, .anchor = left, .scale = 0.1},
              {pFoot, "foot_1510o_1836", {-17, -5}, top},
              {_body, "sunokong_7165"},
              {mFoot, "foot_1510o_1836", {-21, -5}, top},
              {mArm, "arm_1510o_2044", {-4, -12}, top}},
      .walk = stepping(10, 400, {sway(mArm, 10)}),
      .attack = {{pArm, {}, {.x = -2, .xScale = 0.8, .yScale = 1}, {.x = 0, .scale = 0.1}}},
      .win = {{mArm, {.rotation = -90}}},
  };
}

// The wind-up plays frames 1 and 2 four times in 800 ms, 100 ms a frame. The recovery shows frame
// 1, which is also the one it stands on.
CharaType deckKame() {
  return {
      .param = {.charaType = "deckKame", .attackType = short_shot, .body = {M, S}, .bone = {-4, 0},
                .shadow = {38, 10, -14}, .HPBar = {{-28, -26}}, .attackTime = {800, 200, 200},
                .deckChara = {9, -6}, .equipmentItemPosition = {-8, 12},
                .shotParam = melee({{low}})},
      .sprite = SpriteRig{.frames = "deckKame_00?_6729", .walk = {1, 2}, .walkTime = 600,
                          .attack_standby = {.frames = {1, 2}, .loops = 4}, .attack_exec = {{3}},
                          .attack_back = {{1}}},
      .attack = {lunge(6, -4)},
  };
}

// The attack is all in the sprite, and no part swings. It stands on frame 4, which the walk does
// not use, so the wind-up, the start of the blow and the recovery join the standing picture
// without a jump. The blow fits 9 frames into 400 ms, about 44 ms each.
CharaType suppon() {
  return {
      .param = {.charaType = "suppon", .attackType = short_shot, .body = {S, M}, .bone = {-8, 0},
                .shadow = {30, 10, -18}, .HPBar = {{-30, -44}}, .attackTime = {200, 400, 400},
                .deckChara = {10, -17}, .equipmentItemPosition = {0, -4},
                .shotParam = melee({{low}})},
      .sprite = SpriteRig{.frames = "suppon_00?_5254", .walk = {1, 2, 3}, .walkTime = 300,
                          .attack_standby = {{4}}, .attack_exec = {.frames = {4, 5, 6}, .loops = 3},
                          .attack_back = {{4}}, .stills = {.stop = 4}},
      .walk = {.fluctuate = 4},
  };
}

// The walk begins with frame 2 because, with no `stop` given, its first frame is also the one it
// stands on. Played back and forth, it runs 2, 1, 3, 1 and so on.
CharaType supponHofu() {
  return {
      .param = {.charaType = "supponHofu", .attackType = long_shot, .body = {M, S}, .bone = {-10, 0},
                .shadow = {52, 10, -20}, .HPBar = {{-26, -30}}, .attackTime = {1200, 200, 200},
                .deckChara = {10, -6}, .equipmentItemPosition = {8, 8},
                .shotParam = volley({.particleType = explosion, .shotImgParam = look::suppon},
                                    {{low + 9, {5, 0, -0.05}}})},
      .sprite = SpriteRig{.frames = "supponHofu_00?_6727", .walk = {2, 1, 3}, .walkTime = 300,
                          .attack_standby = {{2}}, .attack_exec = {{4}}, .attack_back = {{4}}},
      .attack = {lunge(-4)},
      .puff = muzzleSmoke({16, 6}),
  };
}

// Frame 2 ends the attack and is also named as `stop`, so an attack that ends in standing changes
// no picture.
CharaType doorNob() {
  return {
      .param = {.charaType = "doorNob", .attackType = short_shot, .body = {M, S}, .bone = {-7, 0},
                .shadow = {36, 10, -8}, .HPBar = {{-24, -26}}, .attackTime = {600, 200, 200},
                .deckChara = {2, -5}, .equipmentItemPosition = {25, 12},
                .shotParam = melee({{low}})},
      .sprite = SpriteRig{.frames = "doorNob_00?_6026", .walk = {1, 2, 3}, .walkTime = 400,
                          .attack_standby = {.frames = {1, 3}, .loops = 4}, .attack_exec = {{4}},
                          .attack_back = {{2}}, .stills = {.stop = 2}},
      .attack = {lunge(6, -6)},
  };
}

// Attack times, bar and shots come from `doorNob`. The new sprite names no `stop`, so the 2 set
// there is gone and this one stands on frame 1, the frame of its recovery.
CharaType doorNobG() {
  CharaType type = doorNob();
  type.param.charaType = "doorNobG";
  type.param.body.w = L;
  type.param.shadow = {60, 10, -9};
  type.param.equipmentItemPosition.x = 14;
  type.sprite = SpriteRig{.frames = "doorNobG_00?_8026", .walk = {1, 2}, .walkTime = 200,
                          .attack_standby = {.frames = {1, 2}, .loops = 4}, .attack_exec = {{3}},
                          .attack_back = {{1}}};
  type.attack = {lunge(14, -6)};
  return type;
}

// The wind-up of 400 ms holds 3 passes of 2 frames, about 67 ms a frame.
CharaType yobirin() {
  return {
      .param = {.charaType = "yobirin", .attackType = short_shot, .body = {S, S}, .bone = {-8, -2},
                .shadow = {36, 12, -8}, .HPBar = {{-26, -36}}, .attackTime = {400, 200, 200},
                .deckChara = {0, -8}, .equipmentItemPosition = {2, 12},
                .shotParam = melee({{low}})},
      .sprite = SpriteRig{.frames = "yobirin_00?_5232", .walk = {1, 2}, .walkTime = 400,
                          .attack_standby = {.frames = {1, 2}, .loops = 3}, .attack_exec = {{3}},
                          .attack_back = {{1}}},
      .attack = {lunge(10, -6)},
  };
}

}  // namespace

// A function above that is missing from this list builds a type that nothing outside can reach.
Family household() {
  return {korokoro(), sankaku(), sunokong(), deckKame(), suppon(), supponHofu(), doorNob(),
          doorNobG(), yobirin()};
}

}  // namespace pelloran::cast
