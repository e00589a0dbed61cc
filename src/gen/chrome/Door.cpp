/*
 * Two panels slide in from the sides and out again, moved by `slide` as mirror images: the left
 * one stands at minus the gap, the right one at plus the gap. `close` raises the cover before
 * anything moves. `open` drops it only when its slide is complete.
 */
#include "gen/chrome/Door.h"

#include "gen/widget/ScreenCover.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

// How far each panel's inner edge stands from the middle. Closed, they overlap a little.
constexpr double openGap = g::CW / 2 + 1;
// The left panel's inner edge then lies at 1 and the right panel's at -1, so they overlap by 2.
constexpr double closedGap = -1;
constexpr double slideTime = 500;
constexpr std::string_view slideSound = "sound_system/fusuma.wav";

}  // namespace

Door::Door(const Group& parent, Audio& audio)
    : audio_(audio),
      view_(parent.group(screenCentre)),
      cover_(ScreenCover(view_, {.at = {}})),
      left_(view_.image(sheet::door["fusuma_left_286320"], {-openGap, 0}, {.anchor = Anchor::right})),
      right_(view_.image(sheet::door["fusuma_right_286320"], {openGap, 0}, {.anchor = Anchor::left})) {
  cover_.setVisible(false);
  audio_.load(slideSound);
}

void Door::close(Callback onClosed) const {
  cover_.setVisible(true);
  slide(openGap, closedGap, Easing::outExpo, std::move(onClosed));
  audio_.play(slideSound);
}

void Door::open() const {
  slide(closedGap, openGap, Easing::inExpo, [cover = cover_] { cover.setVisible(false); });
}

void Door::slide(double from, double to, Easing easing, Callback onComplete) const {
  // A slide still under way would pull against the new one.
  left_.cancelTweens();
  right_.cancelTweens();
  left_.setX(-from);
  right_.setX(from);
  left_.to({.x = -to, .time = slideTime, .easing = easing});
  // Both panels take the same time, so one callback serves for the pair.
  right_.to({.x = to, .time = slideTime, .easing = easing, .onComplete = std::move(onComplete)});
}

}  // namespace pelloran
