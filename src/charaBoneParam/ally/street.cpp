// The fighters from the shopping street: its fixtures and its birds.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Both blows start at `middle` and overlap, as neither has a delay; they differ in that the second
// takes 400.
CharaType signpole() {
  return {
      .param = {.charaType = "signpole", .attackType = short_shot, .body = {S, L}, .bone = {12, 2},
                .shadow = {24, 8}, .HPBar = {{-20, -56}}, .attackTime = {600, 400, 200},
                .deckChara = {12, -28}, .equipmentItemPosition = {-4, -10},
                .shotParam = melee({{middle}, {.startY = middle, .time = 400}})},
      .sprite = SpriteRig{.frames = "signpole_00?_5274", .walk = {2, 1, 3}, .walkTime = 400,
                          .attack_standby = {.frames = {2, 1}, .loops = 2}, .attack_exec = {{4}},
                          .attack_back = {{1}}, .stills = {.stop = 1}},
      .attack = {lunge(10, -4)},
  };
}

CharaType shingoki() {
  // The two flights carry their own pictures, which is how one volley can fire different looks.
  // This one is thrown in an arc, up at 8 against a gravity of 0.4.
  constexpr Flight redMan{.startY = high, .velocity = {2.8, -8, 0.4}, .shotImgParam = look::shingoki_stop};
  // Goes straight ahead from `middle`, faster than the other, and leaves at the same time.
  constexpr Flight greenMan{.startY = middle, .velocity = {4, 0}, .shotImgParam = look::shingoki_walk};
  // The shared shot gives only the particle type, since each flight brings its own look. The
  // hokosha picture is marked `thrown`, so it is hidden during the attack, as though it had
  // stepped out. It sits inside `headGrp`, and `partOf` looks only at the top level of a rig, so
  // it can't be reached by that call. The group and the body share the offset {0, -14}, which
  // keeps the inner picture within its frame.
  return {
      .param = {.charaType = "shingoki", .attackType = long_shot, .body = {S, L}, .bone = {-6, 4},
                .shadow = {40, 16, -4, -2}, .HPBar = {{-20, -46}}, .attackTime = {1200, 200, 200},
                .deckChara = {0, -24}, .equipmentItemPosition = {11, 3},
                .shotParam = volley({.particleType = explosion}, {redMan, greenMan})},
      .rig = {{pFoot, "foot_1451o_2030", {4, 3}, top},
              {mFoot, "foot_1450o_2030", {-2, 3}, top},
              {_body, "shingoki_out_3451", {0, -14}},
              group(headGrp, {0, -14}, {thrown({hokosha, "shingoki_in_3451"})})},
      .walk = stepping(10, 200),
      .attack = {lunge(4)},
  };
}

// Despite its short range it uses `volley`, because the receiver is really tossed: up at 5.6 and
// only 0.7 ahead. Counted once per step, with a gravity of 0.3, it returns to its starting height
// after about 37 steps, some 26 units on. The one in the rig is hidden meanwhile. The figure
// shakes during the standby, eight times, and exec settles it at 0.
CharaType pinkDen() {
  return {
      .param = {.charaType = "pinkDen", .attackType = short_shot, .body = {S, M}, .bone = {-2, 1},
                .shadow = {40, 16, -8, -1}, .HPBar = {{-28, -44}}, .attackTime = {1200, 200, 400},
                .deckChara = {6, -16}, .equipmentItemPosition = {11, 5},
                .shotParam = volley({.shotRadius = g::shotRadiusM - 4, .shotImgParam = look::juwaki(1)},
                                    {{high - 18, {0.7, -5.6, 0.3}}})},
      .rig = {thrown({weapon, "pinkDen_juwa_3915", {-6, -20}}), {_body, "pinkDen_body_3848", {-6, 0}}},
      .attack = {{bone, {.y = -6, .iterations = 8}, {.y = 0}}},
  };
}

// Two equal blows from `low`, the second 200 ms after exec begins. The head pecks between the
// standby pose and the exec pose four times, then the back phase clears x, y and rotation, all
// three of which were moved.
CharaType hato() {
  return {
      .param = {.charaType = "hato", .attackType = short_shot, .body = {M, L}, .bone = {0, 10},
                .shadow = {36, 12}, .HPBar = {{-20, -50}}, .attackTime = {400, 600, 400},
                .deckChara = {0, -18}, .equipmentItemPosition = {12, -36},
                .shotParam = melee({{low}, {.startY = low, .delay = 200}})},
      .rig = {headOf("hato_head_4557", {4, 12}),
              {pFoot, "hato_foot_2315", {2, 12}, top},
              {mFoot, "hato_foot_2315", {-2, 12}, top},
              {_body, "hato_body_7535", {-16, 0}}},
      .walk = stepping(20, 80, {sway(headGrp, 4)}),
      .attack = {{headGrp, {.x = -14, .y = -2, .rotation = 40},
                  {.x = -16, .y = -8, .rotation = 80, .iterations = 4}, {.x = 0, .y = 0, .rotation = 0}}},
  };
}

// Calls down two of its flock, who swoop from the top of the sky and climb away again.
CharaType suzume() {
  // Each bird starts downwards at 5 and is turned by its negative gravity. Counted once per step,
  // the first bottoms out after about 62 steps (5 / 0.08), some 156 down, and the second after 50,
  // some 125 down. The first also starts 12 further back. The wing ends the attack at 30, inside
  // the 10 to 40 that the walk beats through.
  return {
      .param = {.charaType = "suzume", .attackType = long_shot, .positionType = sky, .body = {M, S},
                .bone = {-7, 0}, .shadow = {42, 10, -7}, .HPBar = {{-26, -36}},
                .attackTime = {400, 1000, 800}, .deckChara = {0, -20}, .equipmentItemPosition = {22, 11},
                .shotParam = volley({.shotRadius = 8, .shotImgParam = look::suzume},
                                    {{.startY = skyTop, .velocity = {3.4, 5, -0.08}, .startRelativeX = -12},
                                     {skyTop, {4, 5, -0.1}, after(80)}})},
      .rig = {{_body, "suzume_body_5825"}, {hane, "suzume_hane_3620", {10, -4}, {0.9, 0.3}, 40}},
      .walk = {80, {{hane, {.rotation = 10}, {.rotation = 40}}}},
      .attack = {{bone, {.x = -4}, {}, {.x = 0}}, turn(hane, 90, no, 30)},
      .skyBob = SkyBob{.time = 300},
  };
}

}  // namespace

// Unlike in families with upgraded forms, none of these is built from another, so each can be
// changed alone.
Family street() { return {signpole(), shingoki(), pinkDen(), hato(), suzume()}; }

}  // namespace pelloran::cast
