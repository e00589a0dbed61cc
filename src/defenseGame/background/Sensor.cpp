#include "defenseGame/background/Sensor.h"

#include <algorithm>

#include "gen/catalog/g.h"

namespace pelloran {

Sensor::Sensor(const Group& parent, Group worldGrp, const Sky& sky, double gameWidth)
    : worldGrp_(std::move(worldGrp)), sky_(sky), leftmostX_(g::CW - gameWidth) {
  const Extent size{gameWidth, g::CH - g::deckCharaRect.height};
  area_ = parent.touchArea({size.width / 2, size.height / 2}, size);
  area_.onTouch([this](const Touch& touch) { return onTouch(touch); });
}

void Sensor::setEnabled(bool isEnabled) const {
  area_.setHitTestable(isEnabled);
  if (!isEnabled) area_.releaseFocus();
}

bool Sensor::onTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::began) area_.takeFocus();
  if (!area_.hasFocus()) return false;
  if (touch.phase == TouchPhase::moved) {
    worldGrp_.setX(std::clamp(worldGrp_.x() + touch.at.x - lastX_, leftmostX_, 0.0));
    sky_.updateSky(worldGrp_.x());
  }
  lastX_ = touch.at.x;
  return true;
}

}  // namespace pelloran
