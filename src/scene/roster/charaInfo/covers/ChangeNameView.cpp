/*
 * Lays the name field and two buttons over the dimmed details, and hands the typed text to the
 * rules. Cancelling just closes the panel; an accepted name also has the info page rebuilt, since
 * it shows the fighter as it was when built.
 */
#include "scene/roster/charaInfo/covers/ChangeNameView.h"

#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "gen/widget/ScreenCover.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"
#include "script/rules/fighterCare.h"

namespace pelloran {
namespace {

namespace pos = pagePos::charaInfo;

constexpr double dimAlpha = 0.6;
constexpr double renamingTime = 1000;
constexpr TextStyle hintStyle{.size = 10, .bold = true, .colour = Color::koinezu};

// A free function, because dismiss destroys the panel; it needs nothing but the overlay.
void closePanel(CharaInfoOverlay& overlay) {
  overlay.heading().show();
  overlay.dismiss();
}

}  // namespace

// Its buttons work while the overlay's lock is down. A notice covers them until it is answered.
ChangeNameView::ChangeNameView(CharaInfoOverlay& overlay)
    : CharaPage(overlay, overlay.view()),
      field_(overlay.services().platform, pos::nameField, pos::nameFieldSize) {
  // Shown again by closePanel, or by the overlay's onClosed if the details close first.
  overlay.heading().hide();
  dimmer(view_, dimAlpha);
  addSlip(view_, pos::namePanel);
  view_.text(str::nameHint, pos::nameHint, hintStyle);
  sheetButton(overlay.sounds(), view_, "ok_def_8834", pos::okBtn, [this] { onOk(); });
  sheetButton(overlay.sounds(), view_, "cancel_def_8834", pos::cancelBtn,
              [&overlay] { closePanel(overlay); });
}

void ChangeNameView::onOk() {
  CharaInfoOverlay& overlay = overlay_;  // outlives this panel
  // A refusal leaves the panel open with the typed text still in the field.
  if (const auto refusal = rules::rename(overlay.cont(), overlay.charaOrgId(), field_.text()))
    return overlay.services().dialogs.notice(refusal->text, {}, {.size = DialogSize::small});
  // The panel is gone after this, so field_ must have been read before, and only the local
  // reference is used below.
  closePanel(overlay);
  overlay.behindSpinner([&overlay] { overlay.rebuildInfoPage(); }, renamingTime);
}

}  // namespace pelloran
