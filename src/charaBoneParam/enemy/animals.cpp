// The capybaras from the hot spring and the three-eyed kitchen dogs.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// One picture serves all four limbs, which differ only in their offsets and in their place in the
// rig. The attack dips the head by 6 with a tilt of -20, then writes zeros so that the head ends
// where it began.
CharaType e_capibara() {
  constexpr std::string_view leg = "foot_1650r_0813";
  return {
      .param = {.charaType = "e_capibara", .attackType = short_shot, .body = {M, M}, .bone = {-1, 1},
                .shadow = {50, 12, 13}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 450, .velocityX = -0.6, .attackRefreshCountInterval = 120,
                .money = 300, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 10, .blowPower = -60}, {{low}, {middle}})},
      .rig = {{mArm, leg, {0, 12}, top},
              {mFoot, leg, {22, 12}, top},
              {_body, "body_1650r_4829", {16, 6}},
              {head, "capibara_head_4030", {-1, 4}, bottom},
              {pFoot, leg, {30, 12}, top},
              {pArm, leg, {4, 12}, top}},
      .walk = limbSwing(20, 160, {{_body, {.y = 0}, {.y = 2}}, sway(head, -4)}),
      .attack = {lunge(-10), {head, {.y = 6, .rotation = -20}, {.y = 0, .rotation = 0}}},
  };
}

// Drawn from whole-figure frames instead of jointed parts, so the lunge is its only swing. Frame 1
// is shown both before and after the strike, and frame 2 during it.
CharaType e_capibaraS() {
  return {
      .param = {.charaType = "e_capibaraS", .attackType = short_shot, .body = {S, S}, .bone = {4, 0},
                .shadow = {32, 12, 8}, .HPBar = {{-10, -38}}, .attackTime = {1200, 200, 400},
                .maxHP = 240, .velocityX = -1, .attackRefreshCountInterval = 70,
                .money = 200, .item = ploverOr(30, {"brief"}),
                .shotParam = enemyMelee({.power = 8}, {{low}})},
      .sprite = SpriteRig{.frames = "capibaraS_00?_3427", .walk = {2, 1, 3}, .walkTime = 400,
                          .attack_standby = {{1}}, .attack_exec = {{2}}, .attack_back = {{1}}},
      .attack = {lunge(-6)},
  };
}

// Of the near arm, which carries a kitchen utensil.
struct ArmAngles {
  // In degrees. The arm rests at ready, winds up to raised, comes down to struck and returns to
  // ready.
  double ready, raised, struck;
};

// Builds the common two-legged rig, then exchanges its near arm for a group that holds both the
// arm and the utensil, so that turning pArmGrp swings the two as one. ready is the group's resting
// angle as well as the last angle of the attack; if the two differed, the arm would jump after
// each blow.
CharaType dog(const CharaTypeParam& param, std::string_view apron, const RigPart& utensil, ArmAngles arm) {
  CharaType type{
      .param = param,
      .rig = smallEnemyBiped({"arm_1001r_0711", apron, "dog3eye_4130"}),
      .walk = stepping(20, 80, {sway(mArm, 20)}),
      .attack = {turn(pArmGrp, arm.raised, arm.struck, arm.ready)},
      .win = {{mArm, {.x = 1, .rotation = 120}}},
  };
  // This must come after the rig is filled, because partOf looks up a part that is already there.
  // The arm inside the group is unnamed, so new swings for it have to address pArmGrp, not pArm.
  partOf(type, pArm) = group(pArmGrp, {5, -5}, {utensil, {unnamed, "arm_1001r_0711", {}, top}}, arm.ready);
  return type;
}

// The arm goes from 90 up to 140 and down to 30, a sweep of 110 degrees. Both shots share power
// and blowPower, and differ in height, time and reach.
CharaType e_fryDog() {
  return dog({.charaType = "e_fryDog", .walkType = attackingWalk, .attackType = short_shot, .body = {S, M},
              .bone = {6, 13}, .shadow = {24, 8, 6}, .HPBar = {{-20, -88}}, .attackTime = {1400, 1000, 1000},
              .maxHP = 960, .velocityX = -1, .attackRefreshCountInterval = 180,
              .money = 400, .item = ploverOr(40),
              .shotParam = enemyMelee({.power = 100, .blowPower = -200},
                                      {{.startY = low, .time = 800, .reach = 48},
                                       {.startY = middle, .time = 400, .reach = 44}})},
             "body_1041r_2423", {weapon, "fryingpan_9963", {-36, 40}, bottom},
             {.ready = 90, .raised = 140, .struck = 30});
}

// The arm sweeps 150 degrees, from 150 down to 0. The -90 belongs to the utensil alone and sets
// its angle within the group.
CharaType e_hochoDog() {
  return dog({.charaType = "e_hochoDog", .attackType = short_shot, .body = {S, M},
              .bone = {6, 13}, .shadow = {24, 8, 6}, .HPBar = {{-20, -40}}, .attackTime = {1400, 200, 400},
              .maxHP = 700, .velocityX = -1.6, .attackRefreshCountInterval = 70,
              .money = 280, .item = ploverOr(20, {"manaita"}),
              .shotParam = enemyMelee({.power = 28}, {{low}, {middle}})},
             "body_1042r_2423", {weapon, "hocho_1140", {4, 10}, bottom, -90},
             {.ready = 120, .raised = 150, .struck = 0});
}

}  // namespace

// A builder left out of this list never reaches the cast, and getCharaType throws for its name.
Family animals() { return {e_capibara(), e_capibaraS(), e_fryDog(), e_hochoDog()}; }

}  // namespace pelloran::cast
