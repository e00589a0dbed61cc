// The tableware: the salt pot, the sugar bowl, the salad bowls and the tagine, and what sweeps up after them.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The rig holds two bodies in one place. _body is seen while walking; _body_nashi starts hidden,
// takes its place at standby, tips to -10 and comes back to 0. A swing meant to be seen during the
// attack therefore has to address _body_nashi, while the walk's bob belongs to _body. The second
// shot follows 80 after the first, from a start offset by 8, and its small third velocity figure
// bends its path slightly.
CharaType e_salt() {
  return {
      .param = {.charaType = "e_salt", .walkType = attackingWalk, .attackType = short_shot, .body = {L, M},
                .bone = {10, -4}, .shadow = {80, 14, 12}, .HPBar = {{-10, -40}},
                .attackTime = {1400, 200, 400},
                .maxHP = 4800, .velocityX = -1.2, .attackRefreshCountInterval = 130,
                .money = 2280, .item = ploverOr(50),
                .shotParam = volley({.startRelativeX = -20, .particleType = explosion, .power = 54,
                                     .blowPower = -120, .shotImgParam = look::salt},
                                    {{low, {-5, 0}}, {low - 8, {-5, 0, -0.01}, after(80)}})},
      .rig = {{tail, "tail_2300r_2934", {36, -14}, topLeft},
              {mArm, "arm_2300r_1921", {-20, 8}, top},
              {mFoot, "foot_2300r_2625", {20, 6}, top},
              hidden({_body_nashi, "salt_body_8843"}),
              {_body, "salt_body_futa_8843"},
              alphaKept(hidden({reverseBody, "salt_body_futa_002_8843"})),
              {pFoot, "foot_2300r_2625", {24, 6}, top},
              {pArm, "arm_2300r_1921", {-16, 8}, top}},
      .walk = limbSwing(12, 160, {{_body, {.y = 0}, {.y = -2}}, sway(tail, -4)}),
      .attack = {lunge(-10),
                 {.part = _body, .swap = ImageSwap{_body_nashi, Moment::standby}},
                 {_body_nashi, {.y = 6, .rotation = -10}, {.y = 0, .rotation = 0}}},
  };
}

// Three shots leave from the same height at 0, 120 and 240, each steeper than the one before:
// their vertical speeds are 0, 0.5 and 1, so they fan out instead of following one line. In the
// walk the outer feet move 2 inwards while the inner feet move 2 outwards, which is why the signs
// for foot3 and foot4 are the reverse of those for foot2 and foot1. Before the shots the lid
// rattles by 4 eight times, then flies up 26 and settles back at 0.
CharaType e_sugar() {
  return {
      .param = {.charaType = "e_sugar", .walkType = attackingWalk, .attackType = long_shot, .body = {M, M},
                .bone = {4, -4}, .shadow = {70, 12, 4}, .HPBar = {{-16, -44}}, .attackTime = {1600, 400, 400},
                .maxHP = 2800, .velocityX = -0.6, .attackRefreshCountInterval = 140, .stopCount = 300,
                .money = 1780, .item = ploverOr(40),
                .shotParam = volley({.startRelativeX = -10, .power = 40, .shotImgParam = look::sugar(-1)},
                                    {{middle, {-4.8, 0}},
                                     {middle, {-5, 0.5}, after(120)},
                                     {middle, {-5, 1}, after(240)}})},
      .rig = {{foot1, "foot_2310_2828", {-18, 0}, top},
              mirrored({foot4, "foot_2310_2828", {18, 0}, top}),
              {foot2, "foot_2311_2321", {-8, 8}, top},
              mirrored({foot3, "foot_2311_2321", {8, 8}, top}),
              {_body, "sugar_body_4639", {0, -3}},
              {head, "sugar_futa_4914", {0, -11}, bottom}},
      .walk = {160, {{foot1, {.x = 0}, {.x = 2}}, {foot2, {.x = 2}, {.x = 0}},
                     {foot3, {.x = -2}, {.x = 0}}, {foot4, {.x = 0}, {.x = -2}}, sway(head, -1)}},
      .attack = {{head, {.y = -4, .iterations = 8}, {.y = -26, .rotation = 8}, {.y = 0, .rotation = 0}}},
  };
}

// Both shots are lobbed: a vertical speed of -5.6 that changes by 0.4 a step reaches zero after 14
// steps, and the shot then falls. By that point the tomato has gone about 45 across (14 times 3.2)
// and the egg about 20 (14 times 1.4), so one arc lands well beyond the other. Each flight carries
// its own picture; only the power is shared through volley.
CharaType e_salad() {
  constexpr Flight tomato{.startY = high, .velocity = {-3.2, -5.6, 0.4}, .shotImgParam = look::puchiTomato};
  constexpr Flight egg{.startY = high, .velocity = {-1.4, -5.6, 0.4}, .shotImgParam = look::saladEgg};
  return {
      .param = {.charaType = "e_salad", .walkType = attackingWalk, .attackType = long_shot, .body = {L, L},
                .bone = {-1, -2}, .shadow = {30, 10, -3}, .HPBar = {{-20, -56}},
                .attackTime = {1400, 200, 400},
                .maxHP = 900, .velocityX = -3, .attackRefreshCountInterval = 100,
                .money = 520, .item = ploverOr(30, {"egg"}),
                .shotParam = volley({.power = 40}, {tomato, egg})},
      .sprite = SpriteRig{.frames = "salad_00?_8080", .walk = {1, 2, 3}, .walkTime = 500,
                          .attack_standby = {{2}}, .attack_exec = {{4}}, .attack_back = {{2}}},
      .walk = {.fluctuate = 4},
      .attack = {{bone, {}, {.y = -10}, {.y = 0}}},
  };
}

// Built on the plain salad, so its shots, timing and extra drop follow any change made there. Here
// it trades speed for endurance: HP goes from 900 to 1200 and velocityX from -3 to -2. Writing
// through item relies on e_salad having set one.
CharaType e_salad_sldR() {
  CharaType type = shielded(e_salad(), "shield_red_3151", {-20, 15});
  type.param.charaType = "e_salad_sldR";
  type.param.maxHP = 1200;
  type.param.velocityX = -2;
  type.param.money = 940;
  type.param.item->prob = 50;
  return type;
}

// Frame 1 is kept for the strike. Frame 2 stands on both sides of it and also opens the walk, so
// the figure passes from walking to striking and back without a jump. Its single shot flies level,
// with no vertical speed.
CharaType e_tajin() {
  return {
      .param = {.charaType = "e_tajin", .walkType = attackingWalk, .attackType = long_shot, .body = {M, M},
                .bone = {8, 0}, .shadow = {52, 12, 8}, .HPBar = {{-10, -46}}, .attackTime = {1400, 300, 400},
                .maxHP = 460, .velocityX = -0.6, .attackRefreshCountInterval = 130, .stopCount = 80,
                .money = 360, .item = ploverOr(40),
                .shotParam = volley({.particleType = explosion, .power = 24, .shotImgParam = look::air},
                                    {{low, {-4, 0}}})},
      .sprite = SpriteRig{.frames = "tajin_00?_6452", .walk = {2, 3}, .walkTime = 500,
                          .attack_standby = {{2}}, .attack_exec = {{1}}, .attack_back = {{2}}},
      .attack = {lunge(-6)},
  };
}

// No stage calls for it and no sheet has its frames: it walks and strikes unseen.
CharaType e_sojiboot() {
  // Frame 4 is both the still for stopping and the picture on either side of the strike, so an
  // attack begun from a halt starts without a change of picture.
  return {
      .param = {.charaType = "e_sojiboot", .attackType = short_shot, .body = {S, S}, .bone = {2, 0},
                .shadow = {30, 10, 4}, .HPBar = {{-20, -50}}, .attackTime = {1200, 200, 400},
                .maxHP = 220, .velocityX = -1, .attackRefreshCountInterval = 80,
                .money = 80, .item = ploverOr(40),
                .shotParam = enemyMelee({.power = 20, .blowPower = -20}, {{low}})},
      .sprite = SpriteRig{.frames = "sojiboot_00?_3128", .walk = {1, 2}, .walkTime = 200,
                          .attack_standby = {{4}}, .attack_exec = {{3}}, .attack_back = {{4}},
                          .stills = {.stop = 4}},
      .attack = {lunge(-10)},
  };
}

}  // namespace

// Each shielded variant needs its own entry beside the plain type, since building one does not
// enrol the other.
Family dishes() { return {e_salt(), e_sugar(), e_salad(), e_salad_sldR(), e_tajin(), e_sojiboot()}; }

}  // namespace pelloran::cast
