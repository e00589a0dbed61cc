// The great shogi pieces: rook, bishop and king. Each shows its other face when it turns back, and keeps it
// showing from then on; the bishop's spear, once thrown, is back only when its arm recovers.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Shared by the rook and the bishop, whose walks both sway pArm by -20. A change of the part's
// name here would leave those two walks without their arm.
RigPart wavingArm() { return {pArm, "arm_0900r_1920", {14, 0}, {0.1, 0.1}}; }

// Both faces lie at the same place, with reverseBody hidden at first. Both are alphaKept because
// turning hides one and shows the other, and both changes have to last.
CharaType e_hisha() {
  // The blow swings mArm from 20 to -70, a sweep of 90 degrees, and then back to 0. The low blow's
  // time of 600 equals the middle attackTime, so change the two together.
  return {
      .param = {.charaType = "e_hisha", .attackType = short_shot, .body = {M, M}, .bone = {4, 3},
                .shadow = {40, 12, 4}, .HPBar = {{-16, -46}}, .attackTime = {1000, 600, 400},
                .maxHP = 1560, .velocityX = -1, .attackRefreshCountInterval = 120,
                .money = 800, .item = ploverOr(40),
                .shotParam = enemyMelee({.power = 80, .blowPower = -80},
                                        {{.startY = low, .time = 600, .reach = 34}, {middle}})},
      .rig = {{mArm, "arm_0922r_3653", {-12, 2}, {0.8, 0.8}},
              alphaKept({_body, "hisha_001_3947"}),
              alphaKept(hidden({reverseBody, "hisha_002_3947"})),
              wavingArm()},
      .walk = {160, {sway(pArm, -20)}},
      .attack = {{mArm, {.x = 2, .y = -4, .rotation = 20}, {.x = -6, .y = 2, .rotation = -70},
                  {.x = 0, .y = 0, .rotation = 0}}},
  };
}

// Spear and hand sit in one group, so the attack moves mArmGrp and both follow. The hand can stay
// unnamed because no movement addresses it by itself.
CharaType e_kaku() {
  // The arm group is built with a rotation of 30, so the last pose returns to 30 and not to 0. Its
  // x needs no entry there, since the middle pose has already set it back to 0.
  return {
      .param = {.charaType = "e_kaku", .walkType = attackingWalk, .attackType = long_shot, .body = {M, M},
                .bone = {2, 3}, .shadow = {40, 12, 2}, .HPBar = {{-16, -48}}, .attackTime = {1200, 400, 400},
                .maxHP = 1000, .velocityX = -0.6, .attackRefreshCountInterval = 140,
                .money = 640, .item = ploverOr(30),
                .shotParam = volley({.power = 56, .shotImgParam = look::spear},
                                    {{middle - 8, {-4.8, 0.4, 0}}})},
      .rig = {group(mArmGrp, {-15, 0}, {alphaKept(thrown(mirrored({weapon, "spear_5912", {-16, -20}}))),
                                        {unnamed, "arm_0921r_2534", {}, {0.8, 0.8}}}, 30),
              alphaKept({_body, "kaku_001_3947"}),
              alphaKept(hidden({reverseBody, "kaku_002_3947"})),
              wavingArm()},
      .walk = {160, {sway(pArm, -20)}},
      .attack = {{mArmGrp, {.x = 2, .rotation = 40}, {.x = 0, .rotation = -50}, {.rotation = 30}}},
  };
}

// The gyoza leave from the top down: high at once, middle after 50, low after 100. The higher one
// starts, the greater its vertical speed, from 0 for the low one to 0.1 for the high one.
CharaType e_osho() {
  // The left arm needs a rotation alone, so turn() is enough for it. The right arm also shifts by
  // -1 and -2, so its poses are written out and the last one resets x and y too.
  return {
      .param = {.charaType = "e_osho", .attackType = long_shot, .body = {L, L},
                .shadow = {68, 16}, .HPBar = {{-18, -50}}, .attackTime = {1400, 400, 400},
                .maxHP = 1980, .velocityX = -0.2, .attackRefreshCountInterval = 160, .stopCount = 180,
                .money = 1200, .item = ploverOr(80, {"baran", "nikumanGami"}), .isSendToBack = true,
                .shotParam = volley({.startRelativeX = -10, .particleType = explosion, .power = 70,
                                     .shotImgParam = look::gyoza},
                                    {{low, {-1, 0}, after(100)},
                                     {middle, {-1, 0.05}, after(50)},
                                     {high, {-1, 0.1}}})},
      .rig = {{mArm, "arm_0903r_2732", {-26, -4}, {0.9, 0.9}},
              alphaKept({_body, "osho_001_6175"}),
              alphaKept(hidden({reverseBody, "osho_002_6175"})),
              {pArm, "arm_0902r_2732", {23, -4}, {0.1, 0.9}}},
      .attack = {turn(mArm, 20, -60, 0),
                 {pArm, {.rotation = -20}, {.x = -1, .y = -2, .rotation = 60},
                  {.x = 0, .y = 0, .rotation = 0}}},
  };
}

}  // namespace

// A new piece has to be added to this list as well, since its builder can't be seen outside this
// source.
Family shogi() { return {e_hisha(), e_kaku(), e_osho()}; }

}  // namespace pelloran::cast
