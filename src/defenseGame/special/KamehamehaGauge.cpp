/*
 * Counts frames into a charge of 0 to 10 and turns a full charge into one firing of the pad. The
 * battle calls refresh once a frame, which raises the value and lights the button; a tap then
 * resets both and starts the pad. While the pad is busy the charge stands still, so the next one
 * builds up only after the attack.
 */
#include "defenseGame/special/KamehamehaGauge.h"

#include "defenseGame/special/LaunchPad.h"
#include "gen/catalog/Color.h"
#include "gen/catalog/Sounds.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr Point buttonAt{30, 207};
constexpr Point barAt{6, 193};
constexpr Extent barSize{52, 8};
constexpr int fullValue = 10;

Sprite KamehamehaBtnSprite(const Group& parent, Point at) {
  const ImageSheet& frames = sheet::kamehamehaBtnSprite;
  return parent.sprite({.frames = {frames["kamehamehaBtn_3_6038"], frames["kamehamehaBtn_2_6038"],
                                   frames["kamehamehaBtn_1_6038"]},
                        .time = 500,
                        .bounce = true},
                       at);
}

}  // namespace

KamehamehaGauge::KamehamehaGauge(const Group& parent, Sounds& sounds, LaunchPad& pad,
                                 std::function<bool()> mayFire)
    : sounds_(sounds),
      pad_(pad),
      mayFire_(std::move(mayFire)),
      button_(KamehamehaBtnSprite(parent, buttonAt)),
      bar_(HPBar(parent, {.at = barAt,
                          .size = barSize,
                          .maxVal = fullValue,
                          .barColor = {Color::koiTanpopo},
                          .transitionTime = g::HPtransitionTime})) {
  setLit(false);
  button_.onTap([this](Point) {
    onTap();
    return true;
  });
}

void KamehamehaGauge::refresh() {
  // The frame count runs on while the pad is busy, so the first step after an attack can come
  // sooner than a full interval.
  const bool isStepDue = ++frame_ % g::kamehamehaRefreshCount == 0;
  if (isStepDue && !pad_.isEnabled() && value_ < fullValue) bar_.update(++value_);
  // Both the value and the bar itself must be full. The flag in front makes this happen once per
  // charge; without it the sound would play on every frame at full.
  if (!isTapEnabled_ && value_ == fullValue && bar_.isFull()) {
    setLit(true);
    sounds_.play(QuestSound::piko);
  }
}

// The flag, the dimming and the animation change together here, so the button's look cannot
// disagree with whether it takes a tap.
void KamehamehaGauge::setLit(bool isLit) {
  isTapEnabled_ = isLit;
  button_.setAlpha(isLit ? 1 : 0.5);
  isLit ? button_.play() : button_.pause();
}

void KamehamehaGauge::onTap() {
  // A tap that `mayFire_` refuses leaves the charge untouched, so the player can try again.
  if (!isTapEnabled_ || !mayFire_()) return;
  setLit(false);
  value_ = 0;
  bar_.update(value_);
  pad_.firePad();
  sounds_.click();
}

}  // namespace pelloran
