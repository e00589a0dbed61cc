/*
 * Builds the whole result panel one screen height above its resting place and then lets it fall.
 * The outcome selects the title and the cause picture, the spoils fill the lower rows, and a win
 * adds falling petals. The panel is returned to the caller, since nothing here removes it, and the
 * OK button carries the caller's callback.
 */
#include "defenseGame/result/ResultView.h"

#include "gen/Services.h"
#include "gen/catalog/Color.h"
#include "gen/widget/buttons.h"
#include "gen/widget/icons.h"
#include "gen/widget/ornaments.h"
#include "questParam/QuestParam.h"
#include "script/RainContainer.h"
#include "script/Score.h"

namespace pelloran {
namespace {

constexpr Point sheetTop{g::CW / 2, 50};
constexpr Extent sheetSize{480, 166};
constexpr Point titleTop{g::CW / 2, 0};
constexpr Point causeAt{130, 66};
constexpr Point noDamageAt{450, 70};
constexpr Point okAt{478, 197};
constexpr Point scoreAt{175, 167};
constexpr Point dropRowAt{g::CW / 2, 125.5};
constexpr Point firstDropAt{129, 120};
constexpr double dropStep = 41;
// This width is divided by the number of drops, so the row tightens as the drops grow in number
// and stays within its space.
constexpr double dropRowWidth = 326;  // shared out once the icons no longer fit side by side
constexpr std::size_t mostDropsSideBySide = 9;
constexpr Point takingsAt{109.5, 179};
constexpr Point takingsTopRight{155, 169};
constexpr double dropInTime = 2400;

// The remaining cause is the default on both sides: a win tests only for rakujo, and a loss tests
// for evacuate first and then for rakujo.
std::string_view causeFrame(const BattleResult& result) {
  using enum BattleResult::Cause;
  if (result.isWin()) return result.cause == rakujo ? "way_win_rakujo_11156" : "way_win_zenmetsu_11156";
  if (result.cause == evacuate) return "way_lose_evacuate_11156";
  return result.cause == rakujo ? "way_lose_rakujo_11156" : "way_lose_zenmetsu_11156";
}

void showSpoils(const Group& panel, const Spoils& received) {
  panel.image(sheet::world["getItem_46051"], dropRowAt);
  panel.image(sheet::world["getMoney_11127"], takingsAt);
  Imaber(panel, received.getMoney, {.at = takingsTopRight, .color = Color::black});

  const std::size_t count = received.items.size();
  // Nine drops keep the step of 41, which puts the last at 129 + 8 * 41 = 457. Twenty get 326 / 20
  // = 16.3, so the last stands at 129 + 19 * 16.3 = 438.7 and the icons overlap. With no drops the
  // first branch is taken, which also avoids a division by zero.
  const double step = count <= mostDropsSideBySide ? dropStep : dropRowWidth / static_cast<double>(count);
  Point at = firstDropAt;
  for (const DroppedItem& drop : received.items) {
    ItemIcon(panel, drop.itemType, at, false);
    at.x += step;
  }
}

}  // namespace

Group ResultView(Services& services, const Group& parent, const QuestParam& quest, const BattleResult& result,
                 const Spoils& received, Callback onOk) {
  const Group panel = parent.group({0, -g::CH});
  const Shape paper = panel.roundedRect(sheetTop, sheetSize, 4, {.anchor = Anchor::top});
  paper.setFillAlpha(0.7);
  addRim(paper);
  panel.image(sheet::world[result.isWin() ? "you_win_480100" : "you_lose_480100"], titleTop,
              {.anchor = Anchor::top});
  panel.image(sheet::world[causeFrame(result)], causeAt);
  if (rules::earnsNoDamageBonus(quest, result)) panel.image(sheet::world["queenNodamage_12371"], noDamageAt);

  const Button ok = sheetButton(services.sounds, panel, "ok_def_8834", okAt, std::move(onOk));
  // Hidden for the length of the fall; the tween's completion is the one place that shows it.
  ok.setVisible(false);
  Score(panel, scoreAt, services.cont());
  showSpoils(panel, received);
  if (result.isWin()) {
    RainContainer(panel, services.json, {.fall = rainfall::sakura, .size = {quest.gameWidth, g::CH}}).start();
  }

  // The lambda holds its own copy of the button's handle, because the local one is gone long
  // before the 2400 ms are over. The easing carries the panel a little past y = 0 before it
  // settles.
  panel.to(
      {.y = 0, .time = dropInTime, .easing = Easing::outBack, .onComplete = [ok] { ok.setVisible(true); }});
  return panel;
}

}  // namespace pelloran
