/*
 * Lets the player pick a lower speed for the fighter and shows that speed as a walking pace. The
 * panel fills input_, which both the walker's frame callback and the decision read, so it must
 * exist before a frame runs. A decision passes through a question, and only its acceptance changes
 * the saved fighter and leaves the page.
 */
#include "scene/roster/charaInfo/covers/SpeedAdjustView.h"

#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "gen/widget/ScreenCover.h"
#include "script/getCharaParamView.h"
#include "script/rules/fighterCare.h"

namespace pelloran {
namespace {

constexpr Point panelAt{440, 92};
constexpr Point presentSpeedAt{404, 76};
constexpr Point inputAt{506, 92};
constexpr int inputColumns = 3;
constexpr Bounds descSlip{120, 232, 432, 266};
constexpr TextStyle descStyle{
    .size = 10, .bold = true, .colour = Color::red, .width = 300, .align = Align::centre};
constexpr Point backAt{43, 249}, decideAt{516, 249};

constexpr Point walkStart = screenCentre + Point{-140, 48};
constexpr double walkEndX = 300;
constexpr double unitsPerSpeed = 0.01;

constexpr double fadeInTime = 500;
constexpr double questionSize = 13;

}  // namespace

SpeedAdjustView::SpeedAdjustView(CharaInfoOverlay& overlay) : CharaPage(overlay, overlay.view()) {
  ScreenCover(view_);
  addTheatre();
  addTitleStand("mekuri_speed_5098");
  addSlip(view_, descSlip);
  view_.text(str::speedAdjustDesc, descSlip.centre(), descStyle);
  addPanel();
  addWalker();
  addBackButton(backAt, [&overlay] { overlay.finishPage(); });
  addButton("decide_def_8834", decideAt, [this] { onDecide(); });
  // Taps on the overlay are enabled again only once the page has faded in completely.
  view_.from({.alpha = 0, .time = fadeInTime, .onComplete = [&overlay] { overlay.setTapEnabled(true); }});
}

void SpeedAdjustView::addPanel() {
  const rules::SpeedRange range = rules::speedRange(overlay_.record());
  view_.image(sheet::scene["back_speedAdjust_228116"], panelAt);
  Imaber(view_, range.highest, {.at = presentSpeedAt, .digits = &sheet::number_1632, .color = Color::black});
  input_.emplace(overlay_.sounds(), view_,
                 Calculator::Param{.at = inputAt,
                                   .columns = inputColumns,
                                   .lowest = range.lowest,
                                   .highest = range.highest,
                                   .value = range.highest});
}

void SpeedAdjustView::addWalker() {
  // The item is taken off a local copy, so the fighter walks empty-handed while the overlay's own
  // data stays as it is.
  CharaParam bare = overlay_.fighter();
  bare.item = nullptr;
  const Figure figure = charaFigure(view_, walkStart, bare, overlay_.services().json);
  figure.bone.walk();
  // Each frame moves the figure by the chosen speed times 0.01, so a speed of 150 gives 1.5 units.
  // Beyond x = 300 it starts again from walkStart.
  figure.eachFrame([this, walker = Node(figure)] {
    walker.setX((walker.x() > walkEndX ? walkStart.x : walker.x()) + input_->get() * unitsPerSpeed);
  });
}

void SpeedAdjustView::onDecide() {
  const int speed = input_->get();
  // The speed is captured by value and the page not at all, because finishPage runs before the
  // notice is shown.
  const auto adjust = [&overlay = overlay_, speed] {
    rules::adjustSpeed(overlay.cont(), overlay.charaOrgId(), speed);
    overlay.finishPage();
    overlay.services().dialogs.notice(str::decideResultSpeed);
  };
  overlay_.ask(rules::speedQuestion(overlay_.record(), speed), adjust, {.fs = questionSize});
}

}  // namespace pelloran
