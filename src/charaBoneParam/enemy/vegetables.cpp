// The vegetables: asparagus, radish, bell pepper, mushroom and the carrot cannon.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Common to the green and the white asparagus. The pictures are given as two arms, foot, body and
// head; the single foot picture is used twice, at x 1 and x 7.
std::vector<RigPart> stalkRig(const LimbPictures& pictures) {
  return {{mArm, pictures.mArm, {0, 5}, topRight},
          {mFoot, pictures.foot, {1, 18}, top},
          {pFoot, pictures.foot, {7, 18}, top},
          {_body, pictures.body, {4, 12}},
          {head, pictures.head, {3.5, 3}, {0.5, 0.9}},
          {pArm, pictures.pArm, {14, 4}, topRight}};
}

// The head winds up to -10 and then spins to 360, a turn of 370 degrees. A full circle looks the
// same as 0, so no third pose is needed.
CharaType e_asupara() {
  return {
      .param = {.charaType = "e_asupara", .attackType = short_shot, .body = {S, L}, .bone = {2, 4},
                .shadow = {28, 8, 6}, .HPBar = {{-20, -50}}, .attackTime = {1000, 800, 400},
                .maxHP = 900, .velocityX = -1.4, .attackRefreshCountInterval = 100,
                .money = 420, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 32, .blowPower = -100}, {{low}, {middle}})},
      .rig = stalkRig({"arm_1600r_1513", "arm_1601r_1515", "foot_1600r_1015", "body_1600r_1722",
                       "asupara_1249"}),
      .walk = stepping(6, 160, {sway(head, -2)}),
      .attack = {turn(head, -10, 360, no)},
  };
}

// Takes walk and attack from e_asupara. Both address the head, which is still there because the
// new rig also comes from stalkRig.
CharaType e_asprW_sldR() {
  CharaType type = e_asupara();
  // This assigns the whole param, so nothing of the green asparagus's values survives. A field
  // added there has to be repeated here, or it falls back to its default.
  type.param = {.charaType = "e_asprW_sldR", .attackType = short_shot, .body = {S, L}, .bone = {10, 4},
                .shadow = {46, 8, 8}, .HPBar = {{-20, -50}}, .attackTime = {1000, 800, 400},
                .maxHP = 1320, .velocityX = -2, .attackRefreshCountInterval = 100,
                .money = 680, .item = ploverOr(50),
                .shotParam = enemyMelee({.power = 40, .blowPower = -160}, {{low}, {middle}})};
  type.rig = stalkRig({"arm_1610r_1513", "arm_1611r_1515", "foot_1610r_1015", "body_1610r_1722",
                       "asuparaW_1249"});
  // The shield comes last because the assignment above replaces the entire rig. e_uniIkura_sldR
  // can shield first, since it leaves the rig alone afterwards.
  return shielded(type, "shield_red_3151", {-10, 8});
}

// The head picture serves as the body, set 13 above the origin on feet from onFeet.
CharaType e_radish() {
  // The kick swings mFoot from -60 to 60, a sweep of 120 degrees. Its x and y are back at 0 in the
  // middle pose, so the last one resets the rotation alone.
  return {
      .param = {.charaType = "e_radish", .attackType = short_shot, .body = {S, M},
                .shadow = {28, 8, 4}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 240, .velocityX = -1.6, .attackRefreshCountInterval = 110,
                .money = 120, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 6, .blowPower = -80}, {{low}})},
      .rig = onFeet("radish_foot_1334", {1, -8}, {4, -8}, "radish_head_2321", {0, -13}),
      .walk = stepping(10, 200),
      .attack = {lunge(-8),
                 {mFoot, {.x = -5, .y = -4, .rotation = -60}, {.x = 0, .y = 0, .rotation = 60},
                  {.rotation = 0}}},
  };
}

// Five radishes leave 40 apart with the same rise, each 0.4 faster across than the one before,
// from 1.2 to 2.8. Later ones therefore come down farther off, and the volley covers a stretch of
// ground. Each has a power of 8, which makes 40 for a target hit by all.
CharaType e_radishRob() {
  // The throwing arm and its radish share pArmGrp, so one turn from 90 to -80 swings both through
  // 170 degrees. The arm's picture is rotated by -90 inside the group, which leaves the group's
  // own rotation at 0 as the rest position.
  return {
      .param = {.charaType = "e_radishRob", .walkType = attackingWalk, .attackType = long_shot,
                .body = {M, L},
                .bone = {2, -3}, .shadow = {48, 16}, .HPBar = {{-20, -40}}, .attackTime = {1200, 400, 600},
                .maxHP = 700, .velocityX = -0.4, .attackRefreshCountInterval = 200,
                .money = 300, .item = ploverOr(80),
                .shotParam = volley({.startRelativeX = 16, .particleType = explosion, .power = 8,
                                     .shotImgParam = look::radish},
                                    {{high, {-1.2, -8, 0.4}},
                                     {high, {-1.6, -8, 0.4}, after(40)},
                                     {high, {-2, -8, 0.4}, after(80)},
                                     {high, {-2.4, -8, 0.4}, after(120)},
                                     {high, {-2.8, -8, 0.4}, after(160)}})},
      .rig = {{mArm, "arm_1401r_2733", {-10, -4}, topRight},
              {mFoot, "foot_1401r_1717", {-12, 24}, top},
              {pFoot, "foot_1401r_1717", {8, 24}, top},
              {_body, "robo_4262"},
              group(pArmGrp, {16, 0}, {{unnamed, "arm_1401o_2733", {-1, 0}, {0.1, 0.1}, -90},
                                       thrown(mirrored({weapon, "radish_5532", {18, -30}}))})},
      .walk = stepping(8, 200, {sway(mArm, 8)}),
      .attack = {turn(pArmGrp, 90, -80, 0)},
  };
}

// Both shots have the same height and velocity, so the second repeats the first's path 160 later.
// Changing one row alone would split them.
CharaType e_papri() {
  // The throwing group dips to y 2 while winding up. The middle pose gives no y, so the last one
  // has to bring it back to 0 along with the rotation. On winning, the other arm is raised, as it
  // holds nothing.
  return {
      .param = {.charaType = "e_papri", .walkType = attackingWalk, .attackType = long_shot, .body = {S, M},
                .bone = {2, 4}, .shadow = {28, 8, 6}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 140, .velocityX = -0.8, .attackRefreshCountInterval = 100, .stopCount = 300,
                .money = 180, .item = ploverOr(40, {"papri"}),
                .shotParam = volley({.power = 2, .shotImgParam = look::papri(-1)},
                                    {{middle, {-4.8, -2, 0.1}}, {middle, {-4.8, -2, 0.1}, after(160)}})},
      .rig = {{mArm, "arm_1551r_1815", {0, -3}, topRight},
              {mFoot, "foot_1550r_0910", {-1, 10}, top},
              {pFoot, "foot_1550r_0910", {8, 10}, top},
              {_body, "body_1550r_2328", {4, 2}},
              {head, "papri_2633", {0, 3}, bottom},
              group(pArmGrp, {7, 3}, {thrown(mirrored({weapon, "papri_2319", {-11, 5}, centre, 45})),
                                      {unnamed, "arm_1550r_1815", {}, {0.9, 0.1}}})},
      .walk = stepping(20, 160, {sway(mArm, 20), sway(head, -4)}),
      .attack = {{pArmGrp, {.y = 2, .rotation = 90}, {.rotation = -10}, {.y = 0, .rotation = 0}}},
      .win = {{mArm, {.x = -6, .rotation = 90}}},
  };
}

// The attack keeps frame 1 in all three phases, so its whole movement comes from the lunge and the
// turn. The turn addresses bone because a sprite has no separate body part to name.
CharaType e_mash() {
  return {
      .param = {.charaType = "e_mash", .attackType = short_shot, .body = {M, M}, .bone = {2, 0},
                .shadow = {32, 12, 2}, .HPBar = {{-18, -38}}, .attackTime = {1200, 200, 400},
                .maxHP = 900, .velocityX = -0.6, .attackRefreshCountInterval = 100,
                .money = 600, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 30}, {{low}, {middle}})},
      .sprite = SpriteRig{.frames = "mash_00?_6050", .walk = {1, 2, 3}, .walkTime = 400,
                          .attack_standby = {{1}}, .attack_exec = {{1}}, .attack_back = {{1}}},
      .attack = {lunge(-8, 2), turn(bone, 8, -20, 0)},
  };
}

// The two body pictures share the place -14, -4, so the swap during the attack changes the picture
// without a jump. The _body entry holds no poses for that reason: it is there for the swap alone.
CharaType e_ninjinBaz() {
  // With no vertical speed, each carrot stays at the height it was fired from, and the three
  // heights remain separate lanes.
  constexpr ShotVelocity level{-4, 0};
  // Two salvos climb from low to high: at 0, 40 and 80, then at 200, 240 and 280. The arms rest at
  // -90 in the rig, so their sways carry -90 and their turns end on it; ending on 0 would leave
  // them a quarter turn off. Both halves of the walk give pFoot the same -10 with isRolling set,
  // so that it rolls on instead of rocking back.
  return {
      .param = {.charaType = "e_ninjinBaz", .walkType = attackingWalk, .attackType = long_shot,
                .body = {L, L},
                .bone = {14, 0}, .shadow = {56, 12, 4}, .HPBar = {{-20, -50}},
                .attackTime = {1400, 200, 1600},
                .maxHP = 3200, .velocityX = -0.2, .attackRefreshCountInterval = 180, .stopCount = 400,
                .money = 6000, .item = ploverOr(50, {"ninjin"}),
                .shotParam = volley({.particleType = explosion, .power = 44, .blowPower = -100,
                                     .shotImgParam = look::ninjin},
                                    {{low, level}, {middle, level, after(40)}, {high, level, after(80)},
                                     {low, level, after(200)}, {middle, level, after(240)},
                                     {high, level, after(280)}})},
      .rig = {{mArm, "arm_0921r_2534", {-30, 4}, {0.9, 0.9}, -90},
              hidden({_body_nashi, "ninjinBaz_002_7490", {-14, -4}}),
              {_body, "ninjinBaz_001_7490", {-14, -4}},
              {pFoot, "foot_2400_2121", {2, 30}},
              {pArm, "arm_0923r_2534", {10, 4}, {0.9, 0.9}, -90}},
      .walk = {160, {{.part = pFoot, .outward = {.rotation = -10}, .inward = {.rotation = -10},
                      .isRolling = true},
                     sway(mArm, -10, -90), sway(pArm, 10, -90)}},
      .attack = {lunge(10), turn(pArm, -40, -90, no), turn(mArm, -40, -90, no),
                 {.part = _body, .swap = ImageSwap{_body_nashi}}},
      .puff = Puff{"particle/explosion_l.json", {-24, 24}},
      .attackSound = QuestSound::cannon,
  };
}

}  // namespace

// The order is that of the builders above. Callers get finished values, so changing a returned
// type does not affect a later call.
Family vegetables() {
  return {e_asupara(), e_asprW_sldR(), e_radish(), e_radishRob(), e_papri(), e_mash(),
          e_ninjinBaz()};
}

}  // namespace pelloran::cast
