// The fighters from the school desk, the nurse's room and the sewing box.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Only the head moves in the attack: it dips by 4 in exec and the empty standby leaves it alone.
// The bullet climbs slightly, by 0.4 for every 5 ahead. The head sits at the default place that
// `Biped` gives.
CharaType Qbtn() {
  return {
      .param = {.charaType = "Qbtn", .attackType = long_shot, .body = {S, M}, .bone = {-2, 13},
                .shadow = {24, 8, -2}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 200},
                .deckChara = {0, -4}, .equipmentItemPosition = {8, -3},
                .shotParam = volley({.shotImgParam = look::Q}, {{middle, {5, -0.4}}})},
      .rig = smallBiped({"arm_1001o_0711", "body_1031o_2423", "Qbtn_head_2929"}),
      .walk = limbSwing(20, 80),
      .attack = {{headGrp, {}, {.y = 4}, {.y = 0}}},
      .win = armsUp(),
  };
}

// The head rubs to and fro between x -14 and 12, eight times over, which is why exec is by far the
// longest phase at 1600. The head is anchored at its centre instead of the usual bottom. The tiny
// positive gravity makes the level shot sink slowly.
CharaType kokubankeshi() {
  return {
      .param = {.charaType = "kokubankeshi", .attackType = long_shot, .body = {L, L}, .bone = {-8, 8},
                .shadow = {96, 10, -7}, .HPBar = {{-20, -48}}, .attackTime = {600, 1600, 600},
                .deckChara = {0, -20}, .equipmentItemPosition = {20, 16}, .isSendToBack = true,
                .shotParam = volley({.particleType = explosion, .shotImgParam = look::kemuriW},
                                    {{high, {3, 0, 0.008}}})},
      .rig = {{_body, "kokubankeshiC_8860"}, headOf("kokubankeshi_5024", {0, -34}, centre)},
      .attack = {{headGrp, {.x = -14}, {.x = 12, .iterations = 8}, {.x = 0}}},
  };
}

// Shared by both itotoshi forms, so that the second shot of the later one follows exactly the path
// of the first.
constexpr Flight thread{g::shotBodyY.SbetweenM, {5, 0}};

// There are no swings: the attack is told by the sprite's frames alone, with 1 and 4 alternating
// through the standby.
CharaType itotoshi() {
  return {
      .param = {.charaType = "itotoshi", .attackType = long_shot, .body = {S, M},
                .shadow = {24, 8}, .HPBar = {{-20, -44}}, .attackTime = {800, 600, 600},
                .deckChara = {0, -16}, .equipmentItemPosition = {4, 2},
                .shotParam = volley({.shotRadius = g::shotRadiusM, .shotImgParam = look::itotoshi_naka},
                                    {thread})},
      .sprite = SpriteRig{.frames = "itotoshi_00?_2648", .walk = {2, 1, 3}, .walkTime = 400,
                          .attack_standby = {.frames = {1, 4}, .loops = 8}, .attack_exec = {{5}},
                          .attack_back = {{1}}, .stills = {.stop = 1}},
  };
}

// The second flight takes its height and speed from `thread` and adds only a delay of 200 ms, well
// inside the inherited exec phase of 600.
CharaType itotoshiG() {
  CharaType type = itotoshi();
  type.param.charaType = "itotoshiG";
  type.param.attackTime.standby = 600;
  type.param.shotParam = volley({.shotRadius = g::shotRadiusM, .shotImgParam = look::itotoshiG_naka},
                                {thread, {thread.startY, thread.velocity, after(200)}});
  // Only the name pattern changes. The frame numbers in the walk and attack lists are inherited,
  // so the new pictures must be numbered like the old ones.
  type.sprite->frames = "itotoshiG_00?_2648";
  return type;
}

// The three forms throw the same pencil; they differ in how many they throw and how far.
constexpr ShotParam pencil{.particleType = zangeki, .shotImgParam = look::pegsil};

// The pencil is thrown in an arc: up at 8, with a gravity of 0.4 pulling it down again. Counted
// once per step, it peaks after 20 steps (8 / 0.4) and is back at its starting height after about
// 40.
CharaType pegsil() {
  return {
      .param = {.charaType = "pegsil", .attackType = long_shot, .body = {S, M}, .bone = {0, -1},
                .shadow = {30, 10, -8}, .HPBar = {{-20, -44}}, .attackTime = {600, 800, 600},
                .deckChara = {8, -18}, .equipmentItemPosition = {-4, 4},
                .shotParam = volley(pencil, {{middle, {2.8, -8, 0.4}}})},
      .sprite = SpriteRig{.frames = "pegsil_00?_4452", .walk = {1, 2, 3}, .walkTime = 300,
                          .attack_standby = {{4, 5, 6}}, .attack_exec = {{7}}, .attack_back = {{4}},
                          .stills = {.stop = 4, .win = 6}},
      .walk = {.fluctuate = 4},
  };
}

// Both pencils have the same rise and gravity and so stay up equally long; the forward speed alone
// decides the reach. The far one (4) leaves at once and the near one (2.8) 100 ms later.
CharaType pegsilAct2() {
  CharaType type = pegsil();
  type.param.charaType = "pegsilAct2";
  type.param.attackTime.standby = 400;
  type.param.equipmentItemPosition.y = 0;
  type.param.shotParam = volley(pencil, {{middle, {2.8, -8, 0.4}, after(100)}, {middle, {4, -8, 0.4}}});
  type.sprite->frames = "pegsilAct2_00?_4452";
  return type;
}

// Built on the second form, not the first, so it takes over the standby of 400 and the item height
// of 0. The far pencil again goes first, and each nearer one follows 100 ms after it.
CharaType pegsilAct3() {
  CharaType type = pegsilAct2();
  type.param.charaType = "pegsilAct3";
  type.param.shotParam = volley(pencil, {{middle, {2.8, -8, 0.4}, after(200)},
                                         {middle, {4, -8, 0.4}, after(100)},
                                         {middle, {5.2, -8, 0.4}}});
  type.sprite->frames = "pegsilAct3_00?_4452";
  return type;
}

constexpr ShotParam eyeChartRing{.particleType = explosion, .shotImgParam = look::c};

// The walk has a single frame and a `walkTime` of 0, so the motion comes from `fluctuate` and not
// from changing pictures.
CharaType shaganshi() {
  return {
      .param = {.charaType = "shaganshi", .attackType = long_shot, .body = {S, L}, .bone = {0, 2},
                .shadow = {18, 6, -2}, .HPBar = {{-26, -56}}, .attackTime = {1200, 100, 100},
                .deckChara = {2, -28}, .equipmentItemPosition = {4, -12},
                .shotParam = volley(eyeChartRing, {{high, {4, 0.6, 0}}})},
      .sprite = SpriteRig{.frames = "shaganshi_00?_2974", .walk = {1}, .walkTime = 0,
                          .attack_standby = {{1}}, .attack_exec = {{2}}, .attack_back = {{1}}},
      .walk = {.fluctuate = 6},
  };
}

// The level shot from `low` leaves at once; the one from `high` follows after 80 ms and sinks a
// little faster than the base's, at 0.7 instead of 0.6.
CharaType shaganshi2() {
  CharaType type = shaganshi();
  type.param.charaType = "shaganshi2";
  type.param.shotParam = volley(eyeChartRing, {{low, {4, 0}}, {high, {4, 0.7, 0}, after(80)}});
  type.sprite->frames = "shaganshi2_00?_2974";
  return type;
}

}  // namespace

// Each form stands right after the one it is built on.
Family stationery() {
  return {Qbtn(), kokubankeshi(), itotoshi(), itotoshiG(), pegsil(), pegsilAct2(), pegsilAct3(),
          shaganshi(), shaganshi2()};
}

}  // namespace pelloran::cast
