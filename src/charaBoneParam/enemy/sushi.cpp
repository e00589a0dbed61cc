// The sushi: two that crawl on one arm, and the roe and urchin boats, which shoot their toppings.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Also the base of e_samon, so a change here reaches the salmon too, unless that function
// overrides the field.
CharaType e_maguro() {
  return {
      .param = {.charaType = "e_maguro", .attackType = short_shot, .body = {M, S}, .bone = {7, 0},
                .shadow = {36, 10, 7}, .HPBar = {{-20, -30}}, .attackTime = {1000, 200, 400},
                .maxHP = 1400, .velocityX = -3, .attackRefreshCountInterval = 80,
                .money = 580, .item = ploverOr(30, {"ken", "maguro"}),
                .shotParam = enemyMelee({.power = 46, .blowPower = -40}, {{low}})},
      .rig = {{_body, "maguro_6328"}, {pArm, "arm_1020r_0709", {-4, 8}, top}},
      .walk = {200, {sway(pArm, -90)}},
      .attack = {lunge(-10), turn(_body, 8, -8, 0)},
  };
}

// Starts from a fresh copy of the tuna and replaces what differs. Pay, attack times, walk and
// attack are inherited: the money stays at 580, for example.
CharaType e_samon() {
  CharaType type = e_maguro();
  type.param.charaType = "e_samon";
  type.param.maxHP = 1280;
  type.param.velocityX = -2;
  type.param.item = ploverOr(30, {"ken", "samon"});
  type.param.shotParam = enemyMelee({.power = 58, .blowPower = -40}, {{low}});
  // partOf gives access to the part inside this copy, so the picture changes while place and
  // anchor stay. It relies on the tuna's rig having a part called _body.
  partOf(type, _body).frame = "samon_6328";
  return type;
}

// The attack turns headGrp, which is not spelled out here but comes with the rig from
// smallEnemyBiped. Rig, walk and attack therefore have to be changed together.
CharaType e_ikura() {
  return {
      .param = {.charaType = "e_ikura", .walkType = attackingWalk, .attackType = long_shot, .body = {S, M},
                .bone = {6, 13}, .shadow = {24, 8, 6}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 980, .velocityX = -0.4, .attackRefreshCountInterval = 120, .stopCount = 160,
                .money = 720, .item = ploverOr(40, {"ken", "shiso"}),
                .shotParam = volley({.particleType = explosion, .power = 36, .shotImgParam = look::ikura},
                                    {{middle, {-4, 0}}})},
      .rig = smallEnemyBiped({"arm_1004r_0711", "body_1004r_2423", "ikura_head_4934", {3, -8}}),
      .walk = limbSwing(20, 80),
      .attack = {lunge(-6), turn(headGrp, 20, -40, 0)},
      .win = armsUp(),
  };
}

CharaType e_uni() {
  CharaType type = e_ikura();
  type.param.charaType = "e_uni";
  type.param.maxHP = 1000;
  type.param.money = 900;
  // Two urchins of 30 replace one roe of 36, so a target hit by both takes 60. They share height
  // and velocity, and the second follows the first's path 160 later.
  type.param.shotParam = volley({.particleType = explosion, .power = 30, .shotImgParam = look::uni},
                                {{middle, {-4, 0}}, {middle, {-4, 0}, after(160)}});
  // Arm, body and head all get new pictures, so the rig is built afresh. The same builder keeps
  // the part names, and the inherited walk, attack and win still fit.
  type.rig = smallEnemyBiped({"arm_1003r_0711", "body_1003r_2423", "uni_head_4934", {3, -8}});
  return type;
}

// Roe and urchin in turn, each falling shorter than the last. Only the urchins knock back.
std::vector<ShotParam> toppingFan() {
  // The vertical values are the same in all four rows, so the horizontal speed, falling from 4 to
  // 1, decides how far each topping gets.
  auto shots = volley({.power = 46, .shotImgParam = look::ikura},
                      {{high, {-4, -5.6, 0.4}},
                       {high, {-3, -5.6, 0.4}, after(120)},
                       {high, {-2, -5.6, 0.4}, after(240)},
                       {high, {-1, -5.6, 0.4}, after(360)}});
  // Indexes count from 0, so 1 and 3 are the second and fourth shots, those delayed by 120 and
  // 360. This needs the four rows above to stay in order; the subscript does not check its range.
  for (const int urchin : {1, 3}) {
    shots[urchin].shotImgParam = look::uni;
    shots[urchin].blowPower = -100;
  }
  return shots;
}

CharaType e_uniIkura() {
  return {
      .param = {.charaType = "e_uniIkura", .walkType = attackingWalk, .attackType = long_shot, .body = {M, L},
                .bone = {8, 24}, .shadow = {24, 8, 8}, .HPBar = {{-12, -56}}, .attackTime = {1400, 200, 400},
                .maxHP = 1800, .velocityX = -1.8, .attackRefreshCountInterval = 140,
                .money = 1540, .item = ploverOr(30, {"ken", "shiso"}), .shotParam = toppingFan()},
      .rig = smallEnemyBiped({"arm_1005r_0711", "body_1005r_2423", "uniikura_head_6854", {1, -7}}),
      .walk = limbSwing(20, 80),
      .attack = {lunge(-6), turn(headGrp, 6, -6, 0)},
      .win = armsUp(),
  };
}

// Its far arm is busy with the shield.
CharaType e_uniIkura_sldR() {
  // The shield is put on first and the changes follow, so the values set below have the last word
  // over whatever shielded() returns.
  CharaType type = shielded(e_uniIkura(), "shield_red_3151", {-17, -12});
  type.param.charaType = "e_uniIkura_sldR";
  type.param.maxHP = 2200;
  type.param.velocityX = -1.6;
  type.param.money = 1980;
  // Raises the chance from 30 to 50 and keeps the list of items. The arrow needs an item to be
  // present, which e_uniIkura sees to.
  type.param.item->prob = 50;
  // Replaces limbSwing, and the win pose below replaces armsUp, so that pArm is the one arm these
  // two name.
  type.walk = stepping(20, 80, {sway(pArm, -20)});
  type.win = {{pArm, {.x = -1, .rotation = -120}}};
  return type;
}

}  // namespace

Family sushi() { return {e_maguro(), e_samon(), e_ikura(), e_uni(), e_uniIkura(), e_uniIkura_sldR()}; }

}  // namespace pelloran::cast
