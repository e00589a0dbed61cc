// The fruit, first of the queen's foes: mango, melon and two kinds of grape.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The far arm exists twice. mArm_attack starts hidden and stands in for mArm from exec to finish,
// with a picture and offset of its own. If it were not hidden, both arms would show during the
// walk. The swap needs both parts in the rig.
CharaType e_mango() {
  return {
      .param = {.charaType = "e_mango", .attackType = short_shot, .body = {S, M}, .bone = {2, 4},
                .shadow = {28, 8, 6}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 40, .velocityX = -1, .attackRefreshCountInterval = 120,
                .money = 50, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 2, .blowPower = -40}, {{middle}})},
      .rig = {hidden({mArm_attack, "arm_1522r_2516", {-4, -18}, topRight}),
              {mArm, "arm_1521r_2116", {0, -2}, topRight},
              {mFoot, "foot_1520r_0910", {-1, 10}, top},
              {pFoot, "foot_1520r_0910", {8, 10}, top},
              {_body, "body_1520r_2633", {4, 0}},
              {head, "mango_2634", {-1, 4}, bottom},
              {pArm, "arm_1520r_2116", {13, -1}, topRight}},
      .walk = limbSwing(20, 160, {sway(head, -4)}),
      .attack = {lunge(-10), {.part = mArm, .swap = ImageSwap{mArm_attack, Moment::exec, Moment::finish}}},
      .win = {{mArm, {.x = -6, .rotation = 90}}, {pArm, {.x = -4, .y = -4, .rotation = -120}}},
  };
}

// The rig has no feet, so the walk is written out as two arm sways in opposite directions instead
// of coming from limbSwing. In the attack the whole figure tips by -10 while both arms swing to
// -90. The far arm's swing is spelled out in full because it also lifts by 6. All of them end at
// 0, ready for the next step of the walk.
CharaType e_melon() {
  return {
      .param = {.charaType = "e_melon", .attackType = short_shot, .body = {S, M}, .bone = {10, -1},
                .shadow = {36, 8, 12}, .HPBar = {{-16, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 50, .velocityX = -1.6, .attackRefreshCountInterval = 70,
                .money = 100, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 2}, {{low}, {middle}})},
      .rig = {{mArm, "arm_1531r_2116", {-8, 8}, topRight},
              {_body, "melon_4757", {0, -2}},
              {pArm, "arm_1530r_2116", {14, 8}, topRight}},
      .walk = {160, {sway(mArm, -20), sway(pArm, 20)}},
      .attack = {lunge(-14), turn(bone, no, -10, 0), turn(pArm, no, -90, 0),
                 {mArm, {}, {.y = -6, .rotation = -90}, {.y = 0, .rotation = 0}}},
      .win = {{mArm, {.x = -6, .rotation = 90}}, {pArm, {.x = -4, .rotation = -120}}},
  };
}

// Holds the layout shared by both grapes, so moving a joint here moves it for both. One foot
// picture serves both feet, and the part names are the ones that the walk, attack and win poses
// refer to.
std::vector<RigPart> grapeRig(const LimbPictures& pictures) {
  return {{mArm, pictures.mArm, {0, -3}, topRight},
          {mFoot, pictures.foot, {-1, 10}, top},
          {pFoot, pictures.foot, {8, 10}, top},
          {_body, pictures.body, {4, 2}},
          {head, pictures.head, {3, 6}, bottom},
          {pArm, pictures.pArm, {12, 0}, topRight}};
}

// The pictures are matched by position: far arm, near arm, foot, body, head. Two swapped strings
// would still compile and show the wrong limb. The shot is a shallow lob: rising at 2 and losing
// 0.1 a step, it peaks after 20 steps, 96 further on. The throwing arm winds up to 90, snaps to
// -10 and returns to 0.
CharaType e_muscat() {
  return {
      .param = {.charaType = "e_muscat", .walkType = attackingWalk, .attackType = long_shot, .body = {S, M},
                .bone = {2, 4}, .shadow = {28, 8, 6}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 40, .velocityX = -0.8, .attackRefreshCountInterval = 100, .stopCount = 300,
                .money = 200, .item = ploverOr(40, {"muscat"}),
                .shotParam = volley({.power = 2, .shotImgParam = look::muscat(-1)},
                                    {{middle, {-4.8, -2, 0.1}}})},
      .rig = grapeRig({"arm_1541r_1815", "arm_1540r_1815", "foot_1540r_0910", "body_1540r_2328",
                       "muscat_3237"}),
      .walk = limbSwing(20, 160),
      .attack = {turn(mArm, 90, -10, 0)},
      .win = {{mArm, {.x = -6, .rotation = 90}}, {pArm, {.x = -6, .y = -2, .rotation = -120}}},
  };
}

// Inherits the walk, the throw and the win poses of e_muscat, which still fit because grapeRig
// gives the new pictures the same part names. Only the standby time changes in attackTime; the
// other two stay at 200 and 400. HP goes from 40 to 840 and velocityX from -0.8 to -0.2, so it is
// far tougher but slower.
CharaType e_budo() {
  CharaType type = e_muscat();
  type.param.charaType = "e_budo";
  type.param.attackTime.standby = 1400;
  type.param.maxHP = 840;
  type.param.velocityX = -0.2;
  type.param.stopCount = 120;
  type.param.money = 980;
  type.param.item = ploverOr(50, {"budo"});
  // The lob gives way to two level shots, the second 180 after the first, each with ten times the
  // power of the muscat's 2.
  type.param.shotParam = volley({.power = 20, .shotImgParam = look::budo(-1)},
                                {{middle, {-3, 0}}, {middle, {-3, 0}, after(180)}});
  type.rig = grapeRig({"arm_1561r_1815", "arm_1560r_1815", "foot_1560r_0910", "body_1560r_2328",
                       "budo_3237"});
  return type;
}

}  // namespace

// Sides are not set here: assemble marks each of these as an enemy when it enrols them.
Family fruit() { return {e_mango(), e_melon(), e_muscat(), e_budo()}; }

}  // namespace pelloran::cast
