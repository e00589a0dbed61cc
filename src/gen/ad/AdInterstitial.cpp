/*
 * Builds the cover once, hidden, and afterwards only toggles it. While it is up, `whenClosed`
 * holds a callback back, and the close button runs it last, after the ads are swapped and
 * `onClosed` has run.
 */
#include "gen/ad/AdInterstitial.h"

#include "gen/widget/ScreenCover.h"
#include "gen/widget/buttons.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr double coverAlpha = 160 / 255.0;
constexpr Point headerAt{g::CW / 2, 10.5};
constexpr Point closeAt = screenCentre + Point{180, 105};

}  // namespace

AdInterstitial::AdInterstitial(const Group& parent, Sounds& sounds, Ad_v2& ads, Callback onClosed)
    : ads_(ads), view_(parent.group()) {
  dimmer(view_, coverAlpha);
  view_.image(sheet::gen["ad_48021"], headerAt);
  sheetButton(sounds, view_, "pekeInCircle_def_4040", closeAt, [this, onClosed = std::move(onClosed)] {
    view_.setVisible(false);
    ads_.hide(AdSlot::interstitial_300250);
    ads_.show(AdSlot::banner_32050);
    onClosed();
    // Emptied before the call, so that the callback cannot run twice and may itself leave a new
    // one here.
    if (next_) std::exchange(next_, {})();
  });
  view_.setVisible(false);
}

void AdInterstitial::show() const {
  view_.setVisible(true);
  ads_.show(AdSlot::interstitial_300250);
}

void AdInterstitial::whenClosed(Callback next) {
  if (!view_.isVisible()) return next();
  // There is room for one callback: a later call while the ad is up replaces it.
  next_ = std::move(next);
}

}  // namespace pelloran
