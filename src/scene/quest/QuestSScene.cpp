/*
 * Lists the stages of the chapter it was given and passes the chosen one on to the preparation
 * screen.
 */
#include "scene/quest/QuestSScene.h"

#include "bookParam/QuestL_Book.h"
#include "gen/widget/ScreenCover.h"
#include "scene/quest/QuestLScene.h"
#include "script/rules/admission.h"

namespace pelloran {

QuestSScene::QuestSScene(Services& services, Group view, const to::QuestS& param) : Screen(services, view) {
  view.image(questListBackground, screenCentre);
  backButton([this] { leaveBehindSpinner(to::QuestL{}); });

  // The choice records the chapter along with the stage. SelectedDandKScene reads that chapter
  // number to find its way back to this list.
  const auto onStage = [this, param](const Group& row, const QuestSContent& stage) {
    pop(row, [this, quest = QuestChoice{param.questL_num, stage.questS_id, stage.questViewName}] {
      choose(quest);
    });
  };
  stageRows(view, QuestContentParam::chapter(param.questL_num), cont().questS_clear, onStage);
}

// Room for items is checked before leaving, so a refusal is shown while the player is still on the
// list.
void QuestSScene::choose(const QuestChoice& quest) {
  if (const auto refusal = rules::checkItemRoom(cont())) return notice(*refusal);
  leave(to::SelectedDandK{.quest = quest});
}

}  // namespace pelloran
