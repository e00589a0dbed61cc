/*
 * Shows the chapters as a paged list and leads from a card to that chapter's stages.
 */
#include "scene/quest/QuestLScene.h"

#include "bookParam/QuestL_Book.h"
#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

constexpr double arrowY = 126;

}  // namespace

QuestLScene::QuestLScene(Services& services, Group view)
    : Screen(services, view), chapters_(audio(), view, {.arrowY = arrowY}) {
  // chapters_ is built before this body runs, so the picture must go to the back to lie behind it.
  view.image(questListBackground, screenCentre).toBack();
  backButton(to::Quest{});

  const auto onChapter = [this](const Group& card, int questL_num) {
    pop(card, [this, questL_num] { leave(to::QuestS{questL_num}); });
  };
  // The builder ignores the place it is handed and reads the page from the shared variable that
  // onLeaving() fills.
  chapters_.rebuild([&](ListPlace) {
    return std::pair(QuestL_BookContent(view, cont().questS_clear, onChapter),
                     QuestL_BookParam(variables().questL_pageNum));
  });
}

}  // namespace pelloran
