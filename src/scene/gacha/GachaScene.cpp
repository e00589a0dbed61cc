/*
 * Lays out the gacha menu, where each button asks before it leads to its drum's screen; the draw
 * itself is made there.
 */
#include "scene/gacha/GachaScene.h"

#include "gen/catalog/str.h"
#include "gen/widget/icons.h"
#include "script/rules/gacha.h"
#include "script/rules/goals.h"

namespace pelloran {
namespace {

constexpr std::string_view backPicture = "img/scene_back/gacha_menu_568210.png";
constexpr Point posterAt{166, 116};
constexpr Point charaButtonAt{348, 83}, itemButtonAt{348, 149};

void offer(Screen& screen, rules::Drum drum, std::string_view question, const Destination& drumScreen) {
  // A draw that would be refused is turned down before the question is put.
  if (const auto refusal = rules::checkDraw(screen.cont(), drum)) return screen.notice(*refusal);
  // The answer comes after this function has returned, when the caller's temporary destination is
  // gone, so the callback keeps its own copy.
  screen.ask(question, [&screen, drumScreen] { screen.leaveBehindSpinner(drumScreen); },
             {.img = ItemIcon(screen.view(), "gachaItem")});
}

}  // namespace

GachaScene::GachaScene(Services& services, Group view) : Screen(services, view) {
  view.image(backPicture, {}, {.anchor = Anchor::topLeft});
  view.image(sheet::scene["back_gacha_106144"], posterAt);
  button("garagaraChara_def_21355", charaButtonAt,
         [this] { offer(*this, rules::Drum::chara, str::useShirochidori3Gacha, to::GachaChara{}); });
  button("garagaraItem_def_21355", itemButtonAt,
         [this] { offer(*this, rules::Drum::item, str::useShirochidori2Gacha, to::GachaItem{}); });
  rules::markCollectionMissions(cont());
}

}  // namespace pelloran
