// The sweets: a truffle, a doughnut and a biscuit.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// The attack rocks the body from 10 to -10 and ends at 0, so the truffle stands straight again
// before it walks on.
CharaType e_trfChoco() {
  return {
      .param = {.charaType = "e_trfChoco", .attackType = short_shot, .body = {S, S}, .bone = {0, -2},
                .shadow = {24, 8}, .HPBar = {{-20, -30}}, .attackTime = {1000, 200, 400},
                .maxHP = 300, .velocityX = -1, .attackRefreshCountInterval = 60,
                .money = 180, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 12}, {{low}})},
      .rig = onFeet("foot_1320r_0910", {-3, 5}, {3, 5}, "trfChoco_2523"),
      .walk = stepping(20, 160),
      .attack = {lunge(-10), turn(_body, 10, -10, 0)},
  };
}

// The kick swings pFoot from -60 to 90, a sweep of 150 degrees, while the foot shoots out to x
// -12. The last pose resets both values.
CharaType e_donuts() {
  // Two blows go with one kick: a plain low one and a middle one with a reach of 48. The latter's
  // time of 800 equals the middle attackTime.
  return {
      .param = {.charaType = "e_donuts", .attackType = short_shot, .body = {M, L}, .bone = {0, -18},
                .shadow = {30, 8}, .HPBar = {{-20, -56}}, .attackTime = {1200, 800, 400},
                .maxHP = 700, .velocityX = -0.8, .attackRefreshCountInterval = 160,
                .money = 360, .item = ploverOr(40),
                .shotParam = enemyMelee({.power = 70, .blowPower = -200},
                                        {{low}, {.startY = middle, .time = 800, .reach = 48}})},
      .rig = onFeet("foot_1460r_1348", {-3, 7}, {3, 7}, "donuts_4541"),
      .walk = stepping(6, 400),
      .attack = {lunge(-4), {pFoot, {.rotation = -60}, {.x = -12, .rotation = 90}, {.x = 0, .rotation = 0}}},
  };
}

// Drawn from whole frames instead of jointed parts. The frame number takes the place of the
// question mark, so walking alternates cookieMon_001_5554 and cookieMon_002_5554, and the blow
// shows 003.
CharaType e_cookieMon() {
  // With no rig there is no _body or foot to turn, so the attack consists of a lunge and the
  // change of frame.
  return {
      .param = {.charaType = "e_cookieMon", .attackType = short_shot, .body = {S, M}, .bone = {4, 0},
                .shadow = {46, 12, 10}, .HPBar = {{-16, -44}}, .attackTime = {1200, 300, 400},
                .maxHP = 460, .velocityX = -1.2, .attackRefreshCountInterval = 100,
                .money = 280, .item = ploverOr(30),
                .shotParam = enemyMelee({.power = 24, .blowPower = -160}, {{low}})},
      .sprite = SpriteRig{.frames = "cookieMon_00?_5554", .walk = {1, 2}, .walkTime = 500,
                          .attack_standby = {{1}}, .attack_exec = {{3}}, .attack_back = {{1}}},
      .attack = {lunge(-6)},
  };
}

}  // namespace

// The three builders share no base, so a change to one sweet leaves the other two as they are.
Family sweets() { return {e_trfChoco(), e_donuts(), e_cookieMon()}; }

}  // namespace pelloran::cast
