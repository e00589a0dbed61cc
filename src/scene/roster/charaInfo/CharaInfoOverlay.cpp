/*
 * Holds the info page and at most one side page on a strip that moves one screen left to show the
 * side page and back to zero for the info page. Covers lie outside the strip and keep the touch
 * lock down while they are shown. Pages and covers end by having their pointer reset here, so a
 * callback that outlives its page must hold the overlay instead.
 */
#include "scene/roster/charaInfo/CharaInfoOverlay.h"

#include "gen/widget/ScreenCover.h"
#include "scene/roster/charaInfo/InfoPage.h"

namespace pelloran {
namespace {

constexpr double fadeTime = 400;

}  // namespace

CharaInfoOverlay::CharaInfoOverlay(Services& services, Group view, const to::CharaInfo& param)
    : Overlay(services, view), selectedCharaOrgId_(param.selectedCharaOrgId), tabGrp_(view.group()) {
  // Clipped, or the neighbouring pages of a list would slide in ahead of it.
  sideSlot_ = tabGrp_.container(screenCentre + Point{g::CW, 0}, screenSize).group(Point{} - screenCentre);
  setCharaInfoPageGrp();
}

// Defined here, where CharaPage is complete, as the page pointers need that to delete.
CharaInfoOverlay::~CharaInfoOverlay() = default;

void CharaInfoOverlay::setCharaInfoPageGrp() { infoPage_ = std::make_unique<InfoPage>(*this, tabGrp_); }

void CharaInfoOverlay::holdSpinner() {
  holdsSpinner_ = true;
  services().spinner.start();
}

void CharaInfoOverlay::releaseSpinner() {
  // Stops only a spinner that was held, so a slide or a closing without one may call this too.
  if (std::exchange(holdsSpinner_, false)) services().spinner.stop();
}

void CharaInfoOverlay::onClosed() {
  releaseSpinner();
  heading().show();
}

// leftBehind refers to the member itself; the page in it stays visible until the slide has ended,
// and is then destroyed.
void CharaInfoOverlay::slideTo(double x, std::unique_ptr<CharaPage>& leftBehind) {
  setTapEnabled(false);
  tabGrp_.to({.x = x, .time = g::tabSlideTime, .easing = Easing::outExpo, .onComplete = [this, &leftBehind] {
                leftBehind.reset();
                setTapEnabled(true);
                releaseSpinner();
              }});
}

void CharaInfoOverlay::openPage(PageMaker make) {
  behindSpinner([this, make = std::move(make)] {
    holdSpinner();
    sidePage_ = make(sideSlot_);
    slideTo(-g::CW, infoPage_);
  });
}

void CharaInfoOverlay::backToInfoPage() {
  // The slide to the side page has destroyed the info page, so a new one is built before the strip
  // moves back.
  setCharaInfoPageGrp();
  slideTo(0, sidePage_);
}

void CharaInfoOverlay::present(std::unique_ptr<CharaPage> cover) {
  setTapEnabled(false);
  cover_ = std::move(cover);
}

void CharaInfoOverlay::dismiss() {
  cover_.reset();
  setTapEnabled(true);
}

void CharaInfoOverlay::rebuildInfoPage() {
  dismiss();
  sidePage_.reset();
  // The strip jumps back without a slide, since the side page is already gone.
  tabGrp_.setX(0);
  setCharaInfoPageGrp();
}

void CharaInfoOverlay::finishPage(Callback onFaded) {
  rebuildInfoPage();
  // The rebuilding has just raised the lock through dismiss, so it is lowered again for the fade.
  setTapEnabled(false);
  const Node black = dimmer(view(), 1);
  black.to({.alpha = 0, .time = fadeTime, .onComplete = [this, black, onFaded = std::move(onFaded)] {
              black.remove();
              releaseSpinner();
              setTapEnabled(true);
              if (onFaded) onFaded();
            }});
}

}  // namespace pelloran
