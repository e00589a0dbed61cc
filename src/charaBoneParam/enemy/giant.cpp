// The pistachio giant of the last stage, who attacks in two ways by turns.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Shaken from its branches: the last number is how far behind its trunk each nut hung.
std::vector<ShotParam> hailOfNuts() {
  // The first argument holds what the nine nuts share, and each row adds one nut's own values.
  // Delays rise in steps of 40, so the last nut leaves 320 after the first. All fly at -5 across,
  // so the vertical speed alone spreads them, from -0.08 for the sixth to 4.8 for the ninth.
  return volley({.power = 70, .blowPower = -100, .shotImgParam = look::pisutachio},
                {{g::gameY - 90, {-5, 0.8, 0}, atOnce, -52},
                 {g::gameY - 72, {-5, 1, 0}, after(40), -36},
                 {g::gameY - 52, {-5, 1.2, 0}, after(80), -52},
                 {g::gameY - 46, {-5, 0.4, 0}, after(120), -64},
                 {g::gameY - 24, {-5, 0.2, 0}, after(160), -40},
                 {g::gameY - 32, {-5, -0.08, 0}, after(200), -30},
                 {g::gameY - 88, {-5, 3.4, 0}, after(240), 6},
                 {g::gameY - 78, {-5, 3.2, 0}, after(280), 34},
                 {g::gameY - 70, {-5, 4.8, 0}, after(320), 12}});
}

// Out of its mouth.
std::vector<ShotParam> fileOfSoldiers() {
  // One velocity serves the whole file: at equal speed no soldier catches up with the one before
  // him, and the delays alone set the gaps.
  constexpr ShotVelocity march{-2.2, 0, -0.002};
  // Seven soldiers start from the same height, 240 apart, so the last leaves at 6 * 240 = 1440.
  return volley({.startRelativeX = -40, .shotRadius = 8, .power = 80, .blowPower = -180,
                 .shotImgParam = look::pisutachiHei},
                {{low, march}, {low, march, after(240)}, {low, march, after(480)},
                 {low, march, after(720)}, {low, march, after(960)}, {low, march, after(1200)},
                 {low, march, after(1440)}});
}

CharaType e_pisu() {
  // Shared by head and head_nashi, which also have the same place and anchor in the rig. If the
  // two poses differed, the head would jump at the moment the pictures are swapped.
  constexpr Pose bowed{.x = 4, .y = 2, .rotation = -60};
  // The pictures without nuts are in the rig from the start, hidden until an ImageSwap names them.
  // eda_nashi stands at x 2, the x to which the attack moves eda, so the bare branch appears where
  // the full one was shaken. The shots in shotParam belong to attack, those in secondShotParam to
  // secondAttack.
  return {
      .param = {.charaType = "e_pisu", .walkType = attackingWalk, .attackType = long_shot, .body = {L, L},
                .bone = {-4, 1}, .shadow = {50, 12, 8}, .HPBar = {{-20, -80}},
                .attackTime = {1200, 1500, 600},
                .maxHP = 30000, .velocityX = -0.2, .attackRefreshCountInterval = 220, .stopCount = 400,
                .money = 12980, .item = ploverOr(800), .backFireType = BackFireType::backFire_l,
                .isHeavy = true, .shotParam = hailOfNuts(), .secondShotParam = fileOfSoldiers()},
      .rig = {{eda, "pisu_eda_001_118102", {}, {0.6, 0.8}},
              hidden({eda_nashi, "pisu_eda_002_118102", {2, 0}, {0.6, 0.8}}),
              {pFoot, "pisu_foot_002_3022", {12, 14}, top},
              {head, "pisu_head_001_3748", {4, 10}, {0.9, 0.9}},
              hidden({head_nashi, "pisu_head_002_3748", {4, 10}, {0.9, 0.9}}),
              {_body, "pisu_body_5144", {16, 0}},
              {mFoot, "pisu_foot_001_3022", {4, 14}, top}},
      .walk = {1000, {{mFoot, {.x = 2}, {.x = 0}}, {pFoot, {.x = 0}, {.x = 2}}, {_body, {.y = -1}, {.y = 0}},
                      sway(eda, -2, -2), sway(head, -4)}},
      .attack = {lunge(4), {eda, {.x = 2, .iterations = 10}, {}, {.x = 0}, ImageSwap{eda_nashi}}},
      .secondAttack = {turn(_body, -8, no, 0),
                       {head, bowed, {}, {.x = 0, .y = 0, .rotation = 0},
                        ImageSwap{head_nashi, Moment::exec, Moment::back}},
                       {head_nashi, bowed}},
  };
}

}  // namespace

// A family of one. The builders above have internal linkage, so other sources reach the giant
// through this function.
Family giant() { return {e_pisu()}; }

}  // namespace pelloran::cast
