/*
 * Runs a game inside a cover, sliding it in at the start and out again when the game calls back.
 */
#include "scene/roster/charaInfo/covers/AttackView.h"

#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

TweenParam away(Callback onComplete = {}) {
  return {.y = 50, .alpha = 0, .time = 600, .easing = Easing::outExpo, .onComplete = std::move(onComplete)};
}

}  // namespace

AttackView::AttackView(CharaInfoOverlay& overlay)
    : CharaPage(overlay, overlay.view()),
      game_(overlay.services(), view_,
            previewGameParam(overlay.cont(), overlay.charaOrgId(), [this] { slideOut(); })) {
  // The game is already drawn when this body runs, so the cover has to go beneath it.
  ScreenCover(view_).toBack();
  game_.view().from(away());
}

void AttackView::slideOut() {
  // dismiss destroys this view, so it waits for the end of the motion.
  game_.view().to(away([&overlay = overlay_] { overlay.dismiss(); }));
}

}  // namespace pelloran
