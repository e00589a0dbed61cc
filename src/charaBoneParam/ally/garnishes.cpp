// The fighters from the edge of the plate: rolls, herbs and pickles.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The bar keeps its default width of 40, so an x of -20 centres it on the character's origin.
CharaType kappamaki() {
  return {
      .param = {.charaType = "kappamaki", .attackType = short_shot, .body = {S, M}, .bone = {-2, 13},
                .shadow = {24, 8, -2}, .HPBar = {{-20, -40}}, .attackTime = {400, 200, 200},
                .deckChara = {0, -4}, .equipmentItemPosition = {12, 0},
                .shotParam = melee({{middle}})},
      .rig = smallBiped({"arm_1001o_0711", "body_1001o_2423", "kappamaki_head_2830"}),
      .walk = limbSwing(20, 80),
      .attack = {lunge(10), turn(headGrp, -14, 20, 0)},
      .win = armsUp(),
  };
}

// Starts from a copy of `kappamaki`, so a change to its walk, victory pose or attack times reaches
// this type too. The new rig must still have the parts that those motions name.
CharaType kappamaki2() {
  CharaType type = kappamaki();
  type.param.charaType = "kappamaki2";
  // Figure, shadow and bar all move 10 to the left of where `kappamaki` has them: -2 becomes -12,
  // and -20 becomes -30.
  type.param.bone.x = type.param.shadow.x = -12;
  type.param.HPBar->x = -30;
  type.param.shotParam = melee({{middle}, {.startY = low, .time = 400}});
  type.rig = smallBiped({"arm_1101o_0711", "body_1101o_2423", "kappamaki2_head_5035", {0, -7}});
  type.attack = {lunge(10), turn(headGrp, -14, 70, 0)};
  return type;
}

CharaType paseriChan() {
  CharaType type{
      .param = {.charaType = "paseriChan", .attackType = long_shot, .body = {S, M}, .bone = {-6, 13},
                .shadow = {24, 8, -6}, .HPBar = {{-24, -40}}, .attackTime = {1000, 200, 200},
                .deckChara = {0, -4}, .equipmentItemPosition = {12, 0},
                .shotParam = volley({.particleType = explosion, .shotImgParam = look::paseri},
                                    {{low, {5, 0}}})},
      .rig = smallBiped({"arm_1001o_0711", "body_1001o_2423", "paseriChan_head_3432"}),
      .walk = stepping(20, 80),
      .attack = {lunge(-6), turn(mArmGrp, -12, 0, no)},
      .win = {{pArm, {.x = -1, .rotation = -120}}},
      .puff = muzzleSmoke({8, 8}),
  };
  // The attack moves `mArmGrp`, so the plain arm gives way to a group of that name, and arm and
  // weapon turn as one. The weapon comes first in the group and is drawn behind the arm. Its place
  // counts from the group: -5 + 2 and -6 + 16 put it at -3, 10 in the figure.
  partOf(type, mArm) = group(mArmGrp, {-5, -6}, {{weapon, "paseriBaz_4216", {2, 16}, bottom},
                                                 {unnamed, "arm_1001o_0711", {}, top}});
  return type;
}

// With no limbs to move, it walks by swaying body and head. The recovery has to name a scale of 1:
// what a pose leaves out stays as it is, and the head would keep its 1.4.
CharaType mitsuba() {
  return {
      .param = {.charaType = "mitsuba", .attackType = short_shot, .body = {S, M}, .bone = {-2, -8},
                .shadow = {20, 6, -2}, .HPBar = {{-20, -40}}, .attackTime = {400, 200, 400},
                .deckChara = {0, -26}, .equipmentItemPosition = {6, 10},
                .shotParam = melee({{middle}})},
      .rig = {{_body, "mitsuba_body_1138", {0, -4}, top}, headOf("mitsuba_head_3028", {0, -2}, centre)},
      .walk = {400, {sway(_body, -6), sway(headGrp, 8)}},
      .attack = {lunge(10, -4),
                 {headGrp, {.rotation = -12}, {.scale = 1.4, .rotation = 24}, {.scale = 1, .rotation = 0}}},
  };
}

// The blow carries the head 4 ahead of its rest. As `x` is an offset, the recovery's `.x = 0`
// means that rest and not the centre of the figure.
CharaType mitsubaArm() {
  return {
      .param = {.charaType = "mitsubaArm", .attackType = long_shot, .body = {S, M}, .bone = {-2, 1},
                .shadow = {24, 8, -2}, .HPBar = {{-20, -40}}, .attackTime = {400, 200, 400},
                .deckChara = {0, -16}, .equipmentItemPosition = {6, 10},
                .shotParam = melee({{middle}})},
      .rig = {{pArm, "mitsubaArm_armL_1513", {10, -4}, top},
              {pFoot, "mitsubaArm_foot_1015", {4, 9}, top},
              {mFoot, "mitsubaArm_foot_1015", {-3, 9}, top},
              {_body, "mitsubaArm_body_1726", {0, 3}},
              headOf("mitsubaArm_head_3028", {1, -11}, centre),
              {mArm, "mitsubaArm_armR_1515", {-4, -3}, top}},
      .walk = {400, {sway(mFoot, -6), sway(pFoot, 10), sway(headGrp, 8)}},
      .attack = {lunge(8, -2),
                 {headGrp, {.rotation = -12}, {.x = 4, .scale = 1.4, .rotation = 24},
                  {.x = 0, .scale = 1, .rotation = 0}}},
  };
}

// Leaves that fall out of the sky far ahead, one after another.
std::vector<ShotParam> mintRain(int leaves, double spacing) {
  std::vector<Flight> flights;
  for (int i = 0; i < leaves; ++i) {
    // Three leaves with a spacing of 36 get no delay, 80 and 160, and their last numbers are 140,
    // 176 and 212.
    flights.push_back({skyTop, {0, 6.4, -0.01}, i == 0 ? atOnce : after(80 * i), 140 + spacing * i});
  }
  return volley({.particleType = explosion, .shotImgParam = look::mint}, flights);
}

// The walk has one frame and no strides, so it glides as a still picture. `{{2}}` is a clip of the
// single frame 2, played once.
CharaType mintHime() {
  return {
      .param = {.charaType = "mintHime", .attackType = long_shot, .body = {S, M}, .bone = {-2, -2},
                .shadow = {30, 10, -4}, .HPBar = {{-20, -40}}, .attackTime = {1200, 1200, 800},
                .deckChara = {2, -18}, .equipmentItemPosition = {6, 6},
                .shotParam = mintRain(3, 36)},
      .sprite = SpriteRig{.frames = "mintHime_00?_3855", .walk = {1}, .walkTime = 400,
                          .attack_standby = {{1}}, .attack_exec = {{2}}, .attack_back = {{1}}},
  };
}

// Five leaves with a spacing of 24 run from 140 to 236, wider and denser than the three of
// `mintHime`. Figure and shadow both move 4 to the left, so the gap of 2 between them stays.
CharaType mintJoo() {
  CharaType type = mintHime();
  type.param.charaType = "mintJoo";
  type.param.bone.x = -6;
  type.param.shadow.x = -8;
  type.param.equipmentItemPosition.y = 4;
  type.param.shotParam = mintRain(5, 24);
  type.sprite->frames = "mintJoo_00?_3855";
  return type;
}

// The shots leave in the reverse of their order here: the last has no delay, and the others follow
// at 30 and 60. The arms are back at rest by the end of the blow, so their swings need no pose for
// the recovery.
CharaType pinkTsuke() {
  return {
      .param = {.charaType = "pinkTsuke", .attackType = long_shot, .body = {S, M}, .bone = {-4, 13},
                .shadow = {24, 8, -4}, .HPBar = {{-20, -40}}, .attackTime = {1400, 200, 200},
                .deckChara = {0, -4}, .equipmentItemPosition = {12, 0},
                .shotParam = volley({.shotImgParam = look::pinkTsuke(1)},
                                    {{middle, {1.4, -8.8, 0.4}, after(60)},
                                     {middle, {1.9, -8.8, 0.4}, after(30)},
                                     {middle, {2.4, -8.8, 0.4}}})},
      .rig = smallBiped({"arm_1002o_0711", "body_1002o_2423", "pinkTsuke_head_3431"}),
      .walk = limbSwing(20, 80),
      .attack = {{bone, {}, {.y = -6}, {.y = 0}},
                 {mArm, {.x = 1, .rotation = 120}, {.x = 0, .rotation = 0}},
                 {pArm, {.x = -1, .rotation = -120}, {.x = 0, .rotation = 0}}},
      .win = armsUp(),
  };
}

CharaType rakkyo() {
  return {
      .param = {.charaType = "rakkyo", .attackType = long_shot, .positionType = sky, .body = {S, S},
                .shadow = {30, 10}, .HPBar = {{-26, -36}}, .attackTime = {600, 200, 200},
                .deckChara = {0, -20}, .equipmentItemPosition = {4, 9},
                .shotParam = melee({{middle}})},
      .sprite = SpriteRig{.frames = "rakkyo_00?_2627", .walk = {1, 2}, .walkTime = 200,
                          .attack_standby = {{1}}, .attack_exec = {{2}}, .attack_back = {{1}}},
      .attack = {lunge(10), turn(bone, no, 10, 0)},
      .skyBob = SkyBob{},
  };
}

// The sprite is replaced whole, so no frame numbers of `rakkyo` linger, while the hovering is
// kept. Two frames played 3 times share the wind-up of 600 ms, which gives each 100 ms.
CharaType rakkyoMan() {
  CharaType type = rakkyo();
  type.param.charaType = "rakkyoMan";
  type.param.bone.x = type.param.shadow.x = -10;
  type.param.equipmentItemPosition = {15, 11};
  type.sprite = SpriteRig{.frames = "rakkyoMan_00?_5129", .walk = {1}, .walkTime = 200,
                          .attack_standby = {.frames = {1, 2}, .loops = 3}, .attack_exec = {{3}},
                          .attack_back = {{1}}};
  type.attack = {lunge(10), turn(bone, -8, 0, no)};
  return type;
}

}  // namespace

// The variants call their base function themselves, so the order of this list has no effect on how
// they are built.
Family garnishes() {
  return {kappamaki(), kappamaki2(), paseriChan(), mitsuba(), mitsubaArm(), mintHime(), mintJoo(),
          pinkTsuke(), rakkyo(), rakkyoMan()};
}

}  // namespace pelloran::cast
