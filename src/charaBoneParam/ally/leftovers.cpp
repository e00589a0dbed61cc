// The fighters that are left when the meal is over: tails, skins, a sweet, a spoon and the curry boat.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The arm is cocked to -40 degrees, then swept through to 90 while it moves up by `rise`; y grows
// downwards here, hence the minus sign. Exec already brings x from 3 back to 0, so the back phase
// has only y and rotation left to undo.
Swing slash(Part arm, double rise) {
  return {arm, {.x = 3, .rotation = -40}, {.x = 0, .y = -rise, .rotation = 90}, {.y = 0, .rotation = 0}};
}

// The two blows differ in height and time: the first runs from `middle` for the default sweep
// time, the second from `low` for 400. In the walk, mArm sways by +10 while `stepping` gives mFoot
// -10, so the arm swings against the foot of its side.
CharaType ebishippo() {
  return {
      .param = {.charaType = "ebishippo", .attackType = short_shot, .body = {S, M}, .bone = {-12, -2},
                .shadow = {30, 10, -12}, .HPBar = {{-30, -48}}, .attackTime = {600, 200, 400},
                .deckChara = {0, -18}, .equipmentItemPosition = {5, 0},
                .shotParam = melee({{middle}, {.startY = low, .time = 400}}, zangeki)},
      .rig = {{pArm, "arm_2202o_2245", {4, 3}, {0, 0.9}},
              {pFoot, "foot_2202o_1315", {5, 12}, top},
              {mFoot, "foot_2201o_1315", {-4, 12}, top},
              {_body, "ebishippo_3245", {0, -2}},
              {mArm, "arm_2201o_2833", {-12, -6}, top}},
      .walk = stepping(10, 200, {sway(mArm, 10)}),
      .attack = {lunge(10), slash(pArm, 2)},
  };
}

// Starts from a fresh copy of the base, so a change to `ebishippo()` reaches this form too unless
// it is overwritten here.
CharaType ebishippo2() {
  CharaType type = ebishippo();
  type.param.charaType = "ebishippo2";
  // Only the height changes. The arrow reaches into a bar position that the base has to have set
  // already.
  type.param.HPBar->y = -52;
  // Three gusts leave one height together, 100 ms into exec, and fan out by their downward speeds
  // of 3, 3.8 and 4.6. The negative gravity bends each path upwards again; the faster the descent,
  // the deeper the dip before it turns.
  const auto gusts = volley({.particleType = zangeki, .shotImgParam = look::fuatsu, .isGlancing = true},
                            {{high, {4.4, 3, -0.2}, after(100)},
                             {high, {4.4, 3.8, -0.2}, after(100)},
                             {high, {4.4, 4.6, -0.2}, after(100)}});
  // The gusts join the two inherited blows, which makes five shots. They are held in a named
  // vector because both iterators must come from the same object.
  type.param.shotParam.insert(type.param.shotParam.end(), gusts.begin(), gusts.end());
  // `partOf` hands back a reference into the rig, so only the picture changes here and the arm
  // keeps its place, anchor and position in the list.
  partOf(type, pArm).frame = "arm_2204o_2245";
  // This replaces the whole part, so its name has to be given again: swings and later `partOf`
  // calls find it by that name.
  partOf(type, _body) = {_body, "ebishippo2_4551", {-6, 1}};
  partOf(type, mArm) = {mArm, "arm_2203o_2055", {-12, 3}, {0, 0.9}};
  // The base's walk is replaced by one without the mArm sway, so that arm no longer swings with
  // the steps.
  type.walk = stepping(10, 200);
  // Added to the inherited lunge and pArm slash. This arm rises by 8 where the other rises by 2.
  type.attack.push_back(slash(mArm, 8));
  return type;
}

// Holds what the shots of both forms share. Height, speed and delay are left out because `volley`
// writes them from each flight.
constexpr ShotParam gust{.particleType = zangeki, .shotImgParam = look::fuatsu};

// The list order is not the firing order: the `middle` shot waits 60 ms, while the `low` one after
// it has no delay. The arm's swing is written out because it turns as far as 180 and has no
// sideways move, which `slash` can't give.
CharaType shake() {
  return {
      .param = {.charaType = "shake", .attackType = long_shot, .body = {S, M}, .bone = {-14, -2},
                .shadow = {30, 10, -10}, .HPBar = {{-24, -40}}, .attackTime = {1400, 400, 600},
                .deckChara = {-4, -19}, .equipmentItemPosition = {10, 4},
                .shotParam = volley(gust, {{middle, {4.4, 0}, after(60)}, {low, {4.4, 0}}})},
      .rig = {{pArm, "arm_2302o_4829", {8, 0}, {0.6, 0.8}},
              {pFoot, "foot_2202o_1315", {9, 12}, top},
              {mFoot, "foot_2201o_1315", {0, 12}, top},
              {_body, "shake_4648", {-4, 2}},
              {mArm, "arm_2301o_1520", {-8, -7}, top}},
      .walk = stepping(10, 200, {sway(mArm, 10)}),
      .attack = {lunge(10), {pArm, {.rotation = -40}, {.y = -2, .rotation = 180}, {.y = 0, .rotation = 0}}},
  };
}

// The attack swings are inherited and name their parts, so they still move the arm that is
// replaced below. A part renamed here would lose its swing.
CharaType shake2() {
  CharaType type = shake();
  type.param.charaType = "shake2";
  // The three phases now add up to 2000 instead of the base's 2400.
  type.param.attackTime = {1200, 400, 400};
  // The base's volley is replaced, not extended. One shot leaves at once, a `low` and `high` pair
  // at 80 ms and a last one from the middle at 160.
  type.param.shotParam = volley(gust, {{middle, {4.4, 0}},
                                       {low, {4.4, 0}, after(80)},
                                       {high, {4.4, 0}, after(80)},
                                       {middle, {4.4, 0}, after(160)}});
  partOf(type, pArm) = {pArm, "arm_2303o_8039", {10, 0}, {0.8, 0.9}};
  partOf(type, _body) = {_body, "shake2_7972", {-20, -10}};
  return type;
}

// These are views and own no text, so the strings behind them must outlive the rigs' use of them;
// the callers pass literals, which do.
struct CandyPictures {
  std::string_view pArm, mArm, yubi, foot, body;
};

// Each arm comes with a hidden yubi part, which the attack shows in its place. The foot and yubi
// pictures are each used twice, once per side. The candy comes last in the list, and parts added
// at the end lie in front.
std::vector<RigPart> candyRig(const CandyPictures& pictures, const RigPart& candy) {
  return {{.part = pArm, .frame = pictures.pArm, .at = {0, 4}, .anchor = left, .size = Extent{22, 13}},
          hidden({pArm_yubi, pictures.yubi, {0, 4}, left}),
          {pFoot, pictures.foot, {5, 10}, top},
          {mFoot, pictures.foot, {-3, 10}, top},
          {_body, pictures.body},
          {mArm, pictures.mArm, {-4, 5}, right},
          hidden({mArm_yubi, pictures.yubi, {-6, 7}, left}),
          candy};
}

constexpr ShotParam candy{.shotImgParam = look::hakkaame};

// From exec to finish each arm gives way to its yubi part, and the floating candy vanishes with
// nothing in its place, as if it were the one being shot. The yubi parts are turned to 60 during
// standby, while still hidden, so that they can swing to 0 once they show. The bob names
// `floatAme`, so it is the candy that floats and not the whole figure.
CharaType hakkaame() {
  return {
      .param = {.charaType = "hakkaame", .attackType = long_shot, .body = {S, M}, .bone = {-10, -2},
                .shadow = {30, 10, -10}, .HPBar = {{-28, -42}}, .attackTime = {1200, 400, 400},
                .deckChara = {0, -18}, .equipmentItemPosition = {8, 3},
                .shotParam = volley(candy, {{middle, {5, 0}}, {middle, {5, 0}, after(160)}})},
      .rig = candyRig({"arm_1112o_2013", "arm_1111o_2013", "arm_1110o_2212", "foot_1110o_1117",
                       "hakkaame1_2445"}, {floatAme, "hakkaameFloat_5012", {0, -10}}),
      .walk = stepping(10, 200),
      .attack = {turn(pArm_yubi, 60, 0, no),
                 turn(mArm_yubi, 60, 0, no),
                 {.part = pArm, .swap = ImageSwap{pArm_yubi, Moment::exec, Moment::finish}},
                 {.part = mArm, .swap = ImageSwap{mArm_yubi, Moment::exec, Moment::finish}},
                 {.part = floatAme, .swap = ImageSwap{no, Moment::exec, Moment::finish}}},
      .skyBob = SkyBob{floatAme},
  };
}

// Inherits the swaps, turns and bob, all of which refer to parts by name, so the new rig must
// offer the same names.
CharaType hakkaame2() {
  CharaType type = hakkaame();
  type.param.charaType = "hakkaame2";
  type.param.HPBar->y = -46;
  // Only the standby is shortened; the exec phase keeps the base's 400 ms, within which the last
  // shot below, at 320 ms, still leaves.
  type.param.attackTime.standby = 1000;
  type.param.equipmentItemPosition.x = 14;
  // Five shots at 80 ms intervals trace a wave: the starting height climbs by 12 twice and then
  // comes down again the same way.
  type.param.shotParam = volley(candy, {{middle, {5, 0}},
                                        {middle - 12, {5, 0}, after(80)},
                                        {middle - 24, {5, 0}, after(160)},
                                        {middle - 12, {5, 0}, after(240)},
                                        {middle, {5, 0}, after(320)}});
  // Building it with `candyRig` again keeps the part names and their order. The candy floats 10
  // higher than in the base, at -20.
  type.rig = candyRig({"arm_1132o_2013", "arm_1131o_2013", "arm_1130o_2212", "foot_1111o_1117",
                       "hakkaame2_2445"}, {floatAme, "hakkaameFloat_5035", {0, -20}});
  return type;
}

// Both shots start 8 ahead, since neither flight names a `startRelativeX` of its own and `volley`
// then takes the shared one. With zero gravity they fall in straight lines, the first more steeply
// (2.2 against 1). The two swings on `bone` don't clash, as `lunge` sets only x and `turn` only
// rotation; the turn needs no back value because exec already ends at 0.
CharaType curry() {
  return {
      .param = {.charaType = "curry", .attackType = long_shot, .positionType = sky, .body = {S, S},
                .bone = {-10, -4}, .shadow = {30, 10, -10}, .HPBar = {{-26, -36}},
                .attackTime = {1300, 300, 600}, .deckChara = {0, -26}, .equipmentItemPosition = {16, 16},
                .shotParam = volley({.startRelativeX = 8, .particleType = explosion,
                                     .shotImgParam = look::curry},
                                    {{middle - 2, {4.2, 2.2, 0}}, {middle - 2, {4.2, 1, 0}, after(60)}})},
      .sprite = SpriteRig{.frames = "curry_00?_5139", .walk = {1}, .walkTime = 1000,
                          .attack_standby = {{1}}, .attack_exec = {{1, 2, 3}}, .attack_back = {{1}}},
      .attack = {lunge(10), turn(bone, -8, 0, no)},
      .skyBob = SkyBob{},
  };
}

// The shot sinks at first, but the gravity of -0.05 wears down its speed of 1.24 and then lifts
// it. Counted once per step, that takes about 25 steps (1.24 / 0.05).
CharaType iceSp() {
  return {
      .param = {.charaType = "iceSp", .attackType = long_shot, .positionType = sky, .body = {S, S},
                .bone = {-8, 0}, .shadow = {30, 10, -8}, .HPBar = {{-26, -36}},
                .attackTime = {1000, 400, 600}, .deckChara = {0, -20}, .equipmentItemPosition = {12, 12},
                .shotParam = volley({.particleType = explosion, .shotImgParam = look::iceSp},
                                    {{middle + 8, {4.2, 1.24, -0.05}}})},
      .sprite = SpriteRig{.frames = "iceSp_00?_4229", .walk = {1, 2}, .walkTime = 200,
                          .attack_standby = {{1}}, .attack_exec = {{3}}, .attack_back = {{1}}},
      .attack = {lunge(10)},
      .skyBob = SkyBob{},
  };
}

}  // namespace

// Every call builds the types anew and returns them by value, so a caller may change its copy
// freely.
Family leftovers() {
  return {ebishippo(), ebishippo2(), shake(), shake2(), hakkaame(), hakkaame2(), curry(), iceSp()};
}

}  // namespace pelloran::cast
