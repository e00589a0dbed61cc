// The purses and money boxes: feeble, slow and there to be beaten for their pay.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

// Common to the small boxes and three of the big ones, so moving it shifts them all against their
// feet. e_gamaguchi_L gives its own point.
constexpr Point boxAt{4, -4};

// The base of the four small boxes, which differ in name, pictures, pay and drop. With 10 HP and a
// power of 1, a change here touches the balance of all four.
CharaType moneyBox(std::string_view name, std::string_view body, std::string_view foot, int money,
                   const DropParam& item) {
  // One foot picture serves both feet. The body's turn is already back at 0 in the middle pose, so
  // the third is left out with no.
  return {
      .param = {.charaType = name, .attackType = short_shot, .body = {S, S}, .bone = {0, -1},
                .shadow = {24, 8}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 10, .velocityX = -0.8, .attackRefreshCountInterval = 80,
                .money = money, .item = item, .shotParam = enemyMelee({.power = 1}, {{low}})},
      .rig = {{pFoot, foot, {5, 4}, top}, {mFoot, foot, {-4, 4}, top}, {_body, body, boxAt}},
      .walk = stepping(20, 200),
      .attack = {lunge(-6), turn(_body, 10, 0, no)},
  };
}

// The item is optional because one purse drops nothing. The reach goes to lunge(): the boxes take
// the default of -6, the purses pass -10.
CharaType bigBox(std::string_view name, const std::vector<RigPart>& rig, int money,
                 const std::optional<DropParam>& item, double reach = -6) {
  // A body of height M gets a blow at middle as well as low, where the small boxes strike low
  // alone.
  return {
      .param = {.charaType = name, .attackType = short_shot, .body = {M, M}, .bone = {0, 1},
                .shadow = {48, 16, 4}, .HPBar = {{-20, -40}}, .attackTime = {1200, 200, 400},
                .maxHP = 10, .velocityX = -0.4, .attackRefreshCountInterval = 120,
                .money = money, .item = item, .shotParam = enemyMelee({.power = 1}, {{low}, {middle}})},
      .rig = rig,
      .walk = stepping(20, 400),
      .attack = {lunge(reach), turn(_body, 10, 0, no)},
  };
}

CharaType e_kinko() { return moneyBox("e_kinko", "kinko_3431", "foot_1201r_0910", 3000, ploverOr(400)); }

CharaType e_kinkoHT() {
  CharaType type = moneyBox("e_kinkoHT", "kinkoHT_3431", "foot_1201r_0910", 4600, ploverOr(900));
  type.param.velocityX = -0.9;
  return type;
}

// The braces build a DropParam directly, names first and then the chance, because this box does
// not drop what ploverOr() offers.
CharaType e_kinkoRed() {
  return moneyBox("e_kinkoRed", "kinkoRed_3431", "foot_1220r_0910", 2000, {{"evolutionItem"}, 400});
}

CharaType e_kinkoYellow() {
  return moneyBox("e_kinkoYellow", "kinkoYellow_3431", "foot_1221r_0910", 2000, {{"bonusTicketItem"}, 700});
}

CharaType e_kinkoBig() {
  return bigBox("e_kinkoBig", onFeet("foot_1210r_1820", {-6, 6}, {7, 6}, "kinkoBig_5346", boxAt),
                6000, ploverOr(960));
}

CharaType e_kinkoRedBig() {
  return bigBox("e_kinkoRedBig", onFeet("foot_1230r_1820", {-6, 6}, {7, 6}, "kinkoRedBig_5346", boxAt),
                3000, DropParam{{"evolutionItem"}, 900});
}

CharaType e_gamaguchi_M() {
  // Passing no leaves the item empty: this purse pays 12000 and drops nothing.
  return bigBox("e_gamaguchi_M", onFeet("foot_1300r_1820", {-5, 6}, {9, 6}, "gamaguchi_4741", boxAt),
                12000, no, -10);
}

// Builds on bigBox and then enlarges it. The body grows to height L while its width stays M, and a
// third blow at high covers the added height.
CharaType e_gamaguchi_L() {
  CharaType type = bigBox("e_gamaguchi_L", onFeet("foot_1310r_2629", {-4, 10}, {10, 10}, "gamaguchi_7667",
                                                  {4, -3}),
                          24000, DropParam{{"kinpaku"}, 300}, -10);
  type.param.body.h = L;
  type.param.bone = {12, 0};
  type.param.shadow = {56, 20, 14};
  // Replaces the whole bar and not just its position, so the fields not given here take their
  // defaults.
  type.param.HPBar = HPBarParam{-16, -52};
  type.param.shotParam = enemyMelee({.power = 1}, {{low}, {middle}, {high}});
  return type;
}

}  // namespace

Family treasure() {
  return {e_kinko(), e_kinkoHT(), e_kinkoRed(), e_kinkoYellow(), e_kinkoBig(), e_kinkoRedBig(),
          e_gamaguchi_M(), e_gamaguchi_L()};
}

}  // namespace pelloran::cast
