// The enemies of the air, which hover along and shoot at the fighters below.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The values are used as signs in flyer, so they must stay -1 and 1.
enum class Throw { lunging = -1, recoiling = 1 };

// Sets what all flyers have in common on its own copy of param, overwriting any walkType,
// attackType, positionType or HPBar passed in. Callers supply only what differs.
CharaType flyer(CharaTypeParam param, const SpriteRig& sprite, Throw style) {
  param.walkType = attackingWalk;
  param.attackType = long_shot;
  param.positionType = sky;
  param.HPBar = HPBarParam{-20, -40};
  // Enemies advance towards negative x, so lunging gives lunge(-10) and a turn of -20, into the
  // shot, while recoiling gives 10 and 20, away from it. The turn goes back to 0 at the end.
  const int way = static_cast<int>(style);
  return {.param = param,
          .sprite = sprite,
          .attack = {lunge(10 * way), turn(bone, no, 20 * way, 0)},
          .skyBob = SkyBob{}};
}

// Dips to the height of the smallest fighters and climbs away.
constexpr ShotVelocity swoop{-5, 2.3, -0.1};

// The swoop sinks at 2.3 and loses 0.1 a step, so it is level after 23 steps, some 115 further on
// and about 26 lower, and climbs from there. A change to either figure moves that lowest point and
// may carry the shot past its targets.
CharaType e_coffee() {
  return flyer({.charaType = "e_coffee", .body = {S, S}, .shadow = {30, 10}, .attackTime = {1200, 200, 400},
                .maxHP = 800, .velocityX = -1, .attackRefreshCountInterval = 120,
                .money = 540, .item = ploverOr(40),
                .shotParam = volley({.particleType = explosion, .power = 30, .blowPower = -100,
                                     .shotImgParam = look::coffee}, {{middle - 4, swoop}})},
               {.frames = "coffee_00?_3927", .walk = {2, 1, 3}, .walkTime = 400,
                .attack_standby = {{1}}, .attack_exec = {{4}}, .attack_back = {{1}}},
               Throw::lunging);
}

// The strike runs through frames 1 and 2 twice, alongside two shots. Both fly straight, as their
// third figure is 0; the second leaves 40 later, but faster and at a flatter angle.
CharaType e_hocchikiss() {
  return flyer({.charaType = "e_hocchikiss", .body = {M, S}, .bone = {4, 0}, .shadow = {42, 10, 4},
                .attackTime = {1000, 400, 400}, .maxHP = 2080, .velocityX = -2.6,
                .attackRefreshCountInterval = 80, .money = 1580, .item = ploverOr(40),
                .shotParam = volley({.power = 44, .shotImgParam = look::hocchikiss},
                                    {{middle, {-3.6, 2, 0}}, {middle, {-4.4, 1.4, 0}, after(40)}})},
               {.frames = "hocchikiss_00?_5330", .walk = {1, 2}, .walkTime = 400,
                .attack_standby = {{1}}, .attack_exec = {.frames = {1, 2}, .loops = 2},
                .attack_back = {{1}}},
               Throw::recoiling);
}

// Two equal shots fly level along the same line, the second 240 behind the first, so they arrive
// one after the other at the same height.
CharaType e_kechaBird() {
  return flyer({.charaType = "e_kechaBird", .body = {S, S}, .bone = {4, -2}, .shadow = {36, 10, 4},
                .attackTime = {1000, 200, 400}, .maxHP = 2000, .velocityX = -0.4,
                .attackRefreshCountInterval = 120, .money = 1480, .item = ploverOr(30),
                .shotParam = volley({.particleType = explosion, .power = 38, .shotImgParam = look::kecha},
                                    {{middle, {-4, 0}}, {middle, {-4, 0}, after(240)}})},
               {.frames = "kecha_00?_4131", .walk = {1, 2}, .walkTime = 400,
                .attack_standby = {{1}}, .attack_exec = {{3}}, .attack_back = {{1}}},
               Throw::recoiling);
}

// A weak copy of e_kechaBird that keeps its body, attack times and frame numbers. Its picture set
// must therefore have frames 1 to 3 with the same roles: two for the walk and the third for the
// strike.
CharaType e_mayoBird() {
  CharaType type = e_kechaBird();
  type.param.charaType = "e_mayoBird";
  type.param.maxHP = 100;
  type.param.velocityX = -1;
  type.param.attackRefreshCountInterval = 90;
  type.param.money = 240;
  type.param.item->prob = 40;
  // Replaces the whole list, so the second shot of e_kechaBird is gone and a single one of power 4
  // is left.
  type.param.shotParam = volley({.particleType = explosion, .power = 4, .shotImgParam = look::mayo},
                                {{middle, {-3, 0}}});
  type.sprite->frames = "mayo_00?_4131";
  return type;
}

// The attack is told in frames: 1, 2, 3 to gather, 4, 5 to strike and 5, 4, 1 to recover. It has
// to end on 1, the only walking frame, to join the walk smoothly. Both shots swoop along the same
// path, 200 apart.
CharaType e_okeGhost() {
  return flyer({.charaType = "e_okeGhost", .body = {S, S}, .shadow = {30, 10}, .attackTime = {1400, 400, 600},
                .maxHP = 1480, .velocityX = -1, .attackRefreshCountInterval = 140,
                .money = 880, .item = ploverOr(40),
                .shotParam = volley({.particleType = explosion, .power = 60, .shotImgParam = look::ghost},
                                    {{middle - 4, swoop}, {middle - 4, swoop, after(200)}})},
               {.frames = "okeGhost_00?_3032", .walk = {1}, .walkTime = 400,
                .attack_standby = {{1, 2, 3}}, .attack_exec = {{4, 5}}, .attack_back = {{5, 4, 1}}},
               Throw::lunging);
}

// The flight is the swoop turned upside down: it rises for 23 steps and then drops. Every phase of
// the attack shows frame 1, so the recoil and turn from flyer are the only movement seen.
CharaType e_spaMon() {
  return flyer({.charaType = "e_spaMon", .body = {M, S}, .shadow = {30, 10}, .attackTime = {1400, 200, 400},
                .maxHP = 640, .velocityX = -0.4, .attackRefreshCountInterval = 140, .stopCount = 500,
                .money = 600, .item = ploverOr(30, {"fork"}),
                .shotParam = volley({.power = 56, .shotImgParam = look::fork},
                                    {{middle - 4, {-5, -2.3, 0.1}}})},
               {.frames = "spaMon_00?_5328", .walk = {1, 2}, .walkTime = 800,
                .attack_standby = {{1}}, .attack_exec = {{1}}, .attack_back = {{1}}},
               Throw::recoiling);
}

}  // namespace

// All of these have passed through flyer, which is what puts them in the sky; a type built without
// it would have to set positionType itself.
Family flyers() {
  return {e_coffee(), e_hocchikiss(), e_kechaBird(), e_mayoBird(), e_okeGhost(), e_spaMon()};
}

}  // namespace pelloran::cast
