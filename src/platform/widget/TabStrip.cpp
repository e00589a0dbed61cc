/*
 * Cuts an area into equal cells, each with a picture and a touch area that passes its number to
 * setSelected, which redraws the whole row.
 */
#include "platform/widget/TabStrip.h"

namespace pelloran {

TabStrip::TabStrip(const Group& parent, Bounds area, std::vector<Tab> tabs)
    : view_(parent.group()), tabs_(std::move(tabs)) {
  const int count = static_cast<int>(tabs_.size());
  const Extent cell{area.width() / count, area.height()};
  for (int number = 1; number <= count; ++number) {
    // With three tabs over a width of 300 from left 0, the centres fall at 50, 150 and 250.
    const Point centre{area.left + cell.width * (number - 0.5), area.centre().y};
    images_.push_back(view_.image(tabs_[number - 1].defaultFrame, centre));
    const Shape target = view_.touchArea(centre, cell);
    target.swallowTouches();
    // Keeps this, so the strip must stay at its address.
    target.onTouch([this, number](const Touch& touch) {
      if (touch.phase == TouchPhase::began && number != selected_) setSelected(number, true);
      return true;
    });
  }
  setSelected(1);
}

void TabStrip::setSelected(int number, bool runPress) {
  selected_ = number;
  for (size_t i = 0; i < tabs_.size(); ++i) {
    images_[i].setFrame(static_cast<int>(i) + 1 == number ? tabs_[i].overFrame : tabs_[i].defaultFrame);
  }
  // Runs last, so the callback already sees the new tab as selected.
  if (runPress && tabs_.at(number - 1).onPress) tabs_[number - 1].onPress();
}

}  // namespace pelloran
