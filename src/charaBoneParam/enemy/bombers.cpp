// The enemies without HP, which burst at the first touch.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Gives the blasts a common low start, power and blowPower. The default for second holds for every
// bomber here except e_shiitakeL, which passes its own.
std::vector<ShotParam> burst(int power, double blowPower, const ShotTransition& second = {-48, -16, 400}) {
  return blasts({.startY = low, .power = power, .blowPower = blowPower}, -1, second);
}

// The buns' money counts towards what a stage advertises, though a bomber never pays.
CharaType e_onsenManCha() {
  return {
      .param = {.charaType = "e_onsenManCha", .body = {S, S}, .bone = {6, 0}, .shadow = {40, 12},
                .velocityX = -0.1, .money = 100, .shotParam = burst(1000, -160)},
      .sprite = SpriteRig{.frames = "chaMan_00?_4527", .walk = {1, 2}, .walkTime = 500},
  };
}

// Starts as a copy of the other bun, so a change there to body, shadow, money or shots reaches
// this one too. It needs its own name because the cast is keyed by name. At -2 it moves twenty
// times as fast as the other's -0.1.
CharaType e_onsenManW() {
  CharaType type = e_onsenManCha();
  type.param.charaType = "e_onsenManW";
  type.param.velocityX = -2;
  type.sprite->frames = "shiroMan_00?_4527";
  return type;
}

// Frame 1 serves twice, in the walk and as the still for stopping.
CharaType e_pencil() {
  return {
      .param = {.charaType = "e_pencil", .body = {M, S}, .bone = {4, 0}, .shadow = {48, 10, 6},
                .velocityX = -0.6, .shotParam = burst(1000, -160)},
      .sprite = SpriteRig{.frames = "pencil_00?_5727", .walk = {2, 1, 3}, .walkTime = 300,
                          .stills = {.stop = 1}},
  };
}

CharaType e_shiitake() {
  return {
      .param = {.charaType = "e_shiitake", .body = {S, S}, .bone = {4, 0}, .shadow = {18, 6, 2},
                .velocityX = -0.6, .shotParam = burst(1000, -100)},
      .rig = onFeet("foot_1501r_0707", {-3, 6}, {0, 6}, "shiitake_2826"),
      .walk = stepping(10, 80),
  };
}

// Strikes with 3000 where the others here have 1000, and its second blast uses {-72, 0, 600} in
// place of {-48, -16, 400}.
CharaType e_shiitakeL() {
  return {
      .param = {.charaType = "e_shiitakeL", .body = {M, L}, .bone = {4, 0}, .shadow = {42, 14},
                .velocityX = -0.6, .shotParam = burst(3000, -160, {-72, 0, 600})},
      .rig = onFeet("foot_1511r_2121", {-9, 18}, {0, 18}, "shiitake_8478"),
      .walk = stepping(6, 200),
  };
}

}  // namespace

Family bombers() { return {e_onsenManCha(), e_onsenManW(), e_pencil(), e_shiitake(), e_shiitakeL()}; }

}  // namespace pelloran::cast
