// The enemies that never strike: the erasers, which wall the way, and the scarecrows of the practice field.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Shared by the whole family. These types set neither an attackType nor any shots, so the times
// launch nothing that is defined here.
constexpr AttackTime waiting{1200, 200, 400};

CharaType e_eraser() {
  return {
      .param = {.charaType = "e_eraser", .body = {M, L}, .bone = {-2, 0}, .shadow = {48, 12, -2},
                .HPBar = {{-20, -52}}, .attackTime = waiting,
                .maxHP = 1800, .velocityX = -0.8, .attackRefreshCountInterval = 200,
                .money = 1340, .item = ploverOr(30, {"eraser"}), .isSendToBack = true},
      .rig = {{_body, "eraser_4275"}},
  };
}

// The shield widens the figure, so the bone and shadow both move from -2 to 18 and the HP bar from
// -20 to -14. The writes through HPBar and item need e_eraser to have set both.
CharaType e_eraser_sldR() {
  CharaType type = shielded(e_eraser(), "shield_red_4073", {-24, 2});
  type.param.charaType = "e_eraser_sldR";
  type.param.bone.x = type.param.shadow.x = 18;
  type.param.HPBar->x = -14;
  type.param.maxHP = 2400;
  type.param.money = 1980;
  type.param.item->prob = 40;
  return type;
}

// Sets no money and no item, so those fields keep their defaults; the same holds for the small
// one.
CharaType e_kakashi_L() {
  return {
      .param = {.charaType = "e_kakashi_L", .body = {M, L}, .shadow = {24, 8},
                .HPBar = {{-20, -50}}, .attackTime = waiting,
                .maxHP = 100, .velocityX = -1.2, .attackRefreshCountInterval = 60},
      .rig = {{_body, "kakashi_6675"}},
  };
}

CharaType e_kakashi_S() {
  return {
      .param = {.charaType = "e_kakashi_S", .body = {S, S}, .bone = {2, 2}, .shadow = {28, 8},
                .HPBar = {{-20, -30}}, .attackTime = waiting,
                .maxHP = 100, .velocityX = -1.6, .attackRefreshCountInterval = 60},
      .rig = {{_body, "kakashi_3229"}},
  };
}

}  // namespace

Family dummies() { return {e_eraser(), e_eraser_sldR(), e_kakashi_L(), e_kakashi_S()}; }

}  // namespace pelloran::cast
