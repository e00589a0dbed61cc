// Whole fish on legs, which rear up and strike down with both arms.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The arms hang down, half a turn from how they are drawn.
constexpr double hanging = -180;

// The body's place in the list puts it between the far limbs and the near ones. The near arm is
// placed from the far one: with farArm at {-18, -10} it comes to {-5, -6}. Both arms start at
// hanging, so every later pose has to give its rotation with that in mind.
std::vector<RigPart> fishRig(const RigPart& body, std::string_view foot, Point farArm, double footY) {
  return {{mArm, "arm_0921r_2534", farArm, {0.9, 0.9}, hanging},
          {mFoot, foot, {8, footY}, {0.9, 0.1}},
          body,
          {pFoot, foot, {16, footY}, {0.9, 0.1}},
          {pArm, "arm_0923r_2534", farArm + Point{13, 4}, {0.9, 0.9}, hanging}};
}

// The arms sway by 10 in opposite directions around hanging. Without that third argument they
// would not swing about their resting angle.
Walk waddle(const Stride& body) {
  return stepping(10, 400, {body, sway(mArm, 10, hanging), sway(pArm, -10, hanging)});
}

// Offsets in a pose count from the part's place in the rig, but rotation does not count from the
// resting angle: 0 holds the arm up as drawn, and only hanging brings it down again. The arms are
// raised while the body rears back by 20, and both come down together.
std::vector<Swing> slap(double rise) {
  const Pose raised{.x = 4, .y = -rise, .rotation = 0};
  const Pose down{.x = 0, .y = 0, .rotation = hanging};
  return {{_body, {.y = 4, .rotation = 20}, {.y = 0, .rotation = 0}}, {mArm, raised, down},
          {pArm, raised, down}};
}

CharaType e_aji() {
  CharaType type{
      .param = {.charaType = "e_aji", .attackType = short_shot, .body = {L, M},
                .shadow = {40, 10, 4}, .HPBar = {{-14, -44}}, .attackTime = {1000, 400, 400},
                .maxHP = 1160, .velocityX = -2, .attackRefreshCountInterval = 80,
                .money = 720, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 30, .blowPower = -80},
                                        {{.startY = low, .time = 400}, {middle}})},
      .rig = fishRig({_body, "aji_11031", {20, -8}}, "foot_1470r_2231", {-18, -10}, -2),
      .walk = waddle({_body, {.y = 0, .rotation = 4}, {.y = -2, .rotation = -4}}),
      .attack = slap(4),
  };
  // enemyMelee gave both shots power 30. The second, in the order of the list above, is raised to
  // 40, so reordering that list would move the stronger blow.
  type.param.shotParam[1].power = 40;
  return type;
}

// Keeps the rig and the walk of e_aji. Assigning param as a whole resets each field not named here
// and drops the raised second shot, so both blows have power 50.
CharaType e_fugu() {
  CharaType type = e_aji();
  type.param = {.charaType = "e_fugu", .attackType = short_shot, .body = {L, M}, .bone = {-8, 0},
                .shadow = {40, 10, -5}, .HPBar = {{-14, -44}}, .attackTime = {1000, 400, 400},
                .maxHP = 1300, .velocityX = -0.8, .attackRefreshCountInterval = 90,
                .money = 880, .item = ploverOr(40),
                .shotParam = enemyMelee({.power = 50, .blowPower = -120},
                                        {{.startY = low, .time = 400}, {middle}})};
  partOf(type, _body).frame = "fugu_9235";
  type.attack = slap(6);
  return type;
}

// The arm turns one way throughout, from 0 through -90 to -180. The last pose must state scale 1,
// or the arm would stay at 1.4.
Swing hammer(Part arm) {
  return {arm, {.y = -20, .rotation = 0}, {.y = 6, .scale = 1.4, .rotation = -90},
          {.y = 0, .scale = 1, .rotation = hanging}};
}

// The body rests at -20, and the other angles are set around that: the walk rocks it between -24
// and -16, and the attack ends at -20 instead of 0.
CharaType e_kinme() {
  return {
      .param = {.charaType = "e_kinme", .walkType = attackingWalk, .attackType = short_shot, .body = {L, L},
                .bone = {10, 0}, .shadow = {40, 10, 13}, .HPBar = {{-12, -46}},
                .attackTime = {1000, 400, 800},
                .maxHP = 1800, .velocityX = -0.4, .attackRefreshCountInterval = 160,
                .money = 1200, .item = ploverOr(50), .isHeavy = true,
                .shotParam = enemyMelee({.power = 160, .blowPower = -260},
                                        {{.startY = low, .time = 400}, {middle}})},
      .rig = fishRig({_body, "kinme_13747", {20, -8}, centre, -20}, "foot_1471r_2231", {-26, 2}, 10),
      .walk = waddle({_body, {.y = 0, .rotation = -24}, {.y = -2, .rotation = -16}}),
      .attack = {{_body, {.y = 4, .rotation = 20}, {.y = 0, .rotation = -20}}, hammer(mArm), hammer(pArm)},
  };
}

}  // namespace

Family fish() { return {e_aji(), e_fugu(), e_kinme()}; }

}  // namespace pelloran::cast
