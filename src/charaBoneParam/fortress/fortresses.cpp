// The two ends of the field: the queen, and the enemy fortresses, which are named for their HP.
#include "charaBoneParam/builders.h"
#include "gen/catalog/Color.h"

namespace pelloran::cast {
namespace {

namespace hue = Color::colorCircle;

constexpr ShadowParam shadow{48, 12};
// Position, width and height. The enemy bars are derived from it in satan(), so a change here
// moves both sides alike.
constexpr HPBarParam queenBar{2, 2, 190, 20};

CharaType queen() {
  return {
      .param = {.charaType = "queen",
                .type = CharaSide::queen,
                .body = {S, M},
                .shadow = shadow,
                .HPBar = queenBar},
      .rig = {{_body, "queen_2448"}},
  };
}

// The practice fortress, which nothing hurts.
CharaType satanConfirm() {
  return {
      .param = {.charaType = "satanConfirm", .type = CharaSide::satan, .body = {S, L}, .shadow = shadow},
      .rig = {{_body, "satan_2472"}},
  };
}

// Copies the practice fortress and adds what makes it beatable. The name carries the HP as text
// but nothing ties it to maxHP, so keep the two equal by hand.
CharaType satan(std::string_view name, int maxHP, Rgb color, double barWidth = queenBar.w) {
  CharaType type = satanConfirm();
  type.param.charaType = name;
  type.param.maxHP = maxHP;
  type.param.color = color;
  // Mirrors the queen's bar: the right edge stays 2 from the screen's edge whatever the width. A
  // width of 190 starts at CW - 192, one of 145 at CW - 147.
  type.param.HPBar = {g::CW - queenBar.x - barWidth, queenBar.y, barWidth, queenBar.h};
  return type;
}

}  // namespace

Family fortresses() {
  return {queen(),
          satanConfirm(),
          satan("satan00200", 200, {}),
          satan("satan01000", 1000, hue::orange),
          satan("satan02000", 2000, hue::lightGreen, 145),
          satan("satan04000", 4000, hue::green),
          satan("satan06000", 6000, hue::greenBlue),
          satan("satan08000", 8000, hue::lightBlue),
          satan("satan10000", 10000, hue::blue),
          satan("satan20000", 20000, hue::purple)};
}

}  // namespace pelloran::cast
