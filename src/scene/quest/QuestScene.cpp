/*
 * Brings the daily reset and the mission progress up to date, then draws the home screen and its
 * ways onward. Which buttons work is settled while it is being built, from the last stage played
 * and the tickets held. Once it is shown, the scene it was reached from decides whether the door
 * opens or the first tutorial starts. A bonus stage passes two checks, one before the question and
 * one when the stage is drawn.
 */
#include "scene/quest/QuestScene.h"

#include "gen/catalog/Color.h"
#include "gen/catalog/appURL.h"
#include "gen/catalog/str.h"
#include "gen/widget/icons.h"
#include "gen/widget/ornaments.h"
#include "questParam/QuestContentParam.h"
#include "scene/resetDairy.h"
#include "script/HelpText.h"
#include "script/Score.h"
#include "script/rules/admission.h"
#include "script/rules/goals.h"

namespace pelloran {
namespace {

constexpr Point scoreAt{26, 26};
constexpr Point questCompAt{225, 26};
constexpr Point questCompNumberAt{181, 3};
constexpr Point guideAt{20, 58};
// Measured from the guide's picture, so the tip moves with it: 20 + 176 = 196 across and 58 + 63 =
// 121 down.
constexpr Point tipAt = guideAt + Point{176, 63};
constexpr Extent tipSize{130, 100};
constexpr Point questAt{404, 86};
constexpr Point sameAt{404, 139};
constexpr Point bonusAt{404, 180};
constexpr Point shareAt{546, 40};

constexpr double tutorialDelay = 500;

// Shows the number of cleared stages against the number of stages that exist.
void QuestComp(const Group& parent, Point at, const Cont& cont) {
  const Group plate = parent.group(at);
  plate.image(sheet::scene["back_questComp_19124"], {}, {.anchor = Anchor::topLeft});
  Imaber(plate, std::ssize(cont.questS_clear),
         {.at = questCompNumberAt, .color = Color::black, .maxVal = QuestContentParam::stageCount()});
}

}  // namespace

QuestScene::QuestScene(Services& services, Group view) : Screen(services, view) {
  resetDairy(services);
  rules::markProgressMissions(cont());

  view.image(sheet::scene["helperChara_250140"], guideAt, {.anchor = Anchor::topLeft});
  fittedText(view, HelpText(random()), tipAt,
             {.size = 11,
              .bold = true,
              .colour = Color::black,
              .width = tipSize.width,
              .height = tipSize.height,
              .lineHeight = 1.6});
  Score(view, scoreAt, cont());
  QuestComp(view, questCompAt, cont());

  // onSame() calls value() on this optional, which throws when it is empty. The button is
  // therefore built with this flag, and the stage is set by SelectedDandKScene when a battle other
  // than a bonus starts.
  const bool canRepeat = variables().sameQuest.has_value();
  const bool hasTicket = cont().bonusTicketItem > 0;
  button("quest_def_24864", questAt, [this] { leaveBehindSpinner(to::QuestL{}); });
  button(
      "questSame_def_24840", sameAt, [this] { onSame(); }, canRepeat);
  button(
      "bonus_def_24840", bonusAt, [this] { onBonus(); }, hasTicket);
  button("twitter_def_3535", shareAt, [this] { onShare(); });
}

// The door was closed on the way into the battle and has to be opened by the scene that follows.
// The tutorial needs both an arrival from the title and a flag that is still unset.
void QuestScene::onShown() {
  const Navigator& navigator = services().navigator;
  if (navigator.cameFrom(to::Game::id)) services().door.open();
  if (navigator.cameFrom(to::Start::id) && !cont().isFirstTutorialView) showFirstTutorial();
}

void QuestScene::showFirstTutorial() {
  // Set before the wait begins, so a later arrival from the title does not show the tutorial
  // again.
  cont().isFirstTutorialView = true;
  setTapEnabled(false);
  // Keeps the player from switching tabs during the 500 that pass before the overlay appears.
  services().tabBar.setEnabled(false);
  view().after(tutorialDelay, [this] {
    showOverlay(to::Tutorial{.isLightTutorial = true});
    services().tabBar.setEnabled(true);
  });
}

void QuestScene::onSame() {
  leave(to::SelectedDandK{.quest = variables().sameQuest.value(), .isSameQuest = true});
}

// Nothing is drawn until the player agrees. The first check spares them a question whose answer
// could not be carried out.
void QuestScene::onBonus() {
  if (const auto refusal = rules::checkBonusStage(cont())) return notice(*refusal);
  ask(str::useKichidori, [this] { startBonus(); }, {.img = ItemIcon(view(), "bonusTicketItem")});
}

// The draw can be refused too, and its stage is read only after that has been ruled out. The
// heading's ticket count is refreshed once a draw has succeeded.
void QuestScene::startBonus() {
  const auto stage = rules::drawBonusStage(cont(), random());
  if (const auto refusal = stage.refusal()) return notice(*refusal);
  heading().update(Heading::Kind::totalBonusTicketItem);
  // No chapter number is set, since a bonus stage is not reached through a chapter. The going back
  // from the next screen has to allow for that.
  leave(to::SelectedDandK{.quest = {.questS_id = std::string(stage->questS_id),
                                    .questViewName = std::string(stage->questViewName)}});
}

void QuestScene::onShare() {
  // Captures the platform and not the screen, as the link is opened from a callback.
  behindSpinner([&platform = services().platform] {
    platform.openURL(appURL(platform.facts.platformName).sharePost());
  });
}

}  // namespace pelloran
