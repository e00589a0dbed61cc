/*
 * Draws the gauge as stacked rectangles and shows a value through the widths of the coloured ones.
 * The constructor and `update` both go through `show`, the first without a slide time, so that the
 * opening value stands at once. The current value is not stored: `isDrained` and `isFull` read the
 * widths.
 */
#include "script/HPBar.h"

#include <algorithm>

#include "gen/catalog/Color.h"
#include "gen/catalog/g.h"

namespace pelloran {
namespace {

constexpr double frameWidth = 2;
constexpr Rgb frameColour{0, 0, 0};

// Two sheer bands rise from the bottom and make the bar look round. On the black back they cannot be seen.
void addShading(const Group& bar, Extent size) {
  // Both bands start at the same lower edge, so the bottom is darkened twice. At a height of 12
  // they are 5.6 and 2.8 high.
  for (const double share : {0.7, 0.35}) {
    bar.rect({0, size.height - frameWidth}, {size.width, (size.height - 2 * frameWidth) * share},
             {.anchor = Anchor::bottomLeft, .tint = frameColour, .alpha = 0.15});
  }
}

}  // namespace

// The order of the thresholds matters. With a maximum of 200, a value of 40 passes both 100 and
// 50, and red wins because it comes last.
HPBarOptions hitPointBar(Point at, Extent size, double HP, double maxHP) {
  return {.at = at,
          .size = size,
          .val = HP,
          .maxVal = maxHP,
          .barColor = {Color::green},
          .changeColor = {{maxHP / 2, Color::tanpopo}, {maxHP / 4, Color::red}},
          .transitionTime = g::HPtransitionTime};
}

HPBar::HPBar(const Group& parent, HPBarOptions options)
    : Group(parent.group(options.at)), options_(std::move(options)), segments_(options_.barColor.size()) {
  const Extent size = options_.size;
  for (Shape& segment : segments_) {
    segment = rect({}, size, {.anchor = Anchor::topLeft});
    // Each segment goes behind the ones before it, so the first lies on top and uncovers the
    // second as it shrinks. The black back follows and ends up beneath them all.
    segment.toBack();
  }
  rect({}, size, {.anchor = Anchor::topLeft, .tint = frameColour}).toBack();
  addShading(*this, size);
  const Shape frame =
      rect({size.width / 2, size.height / 2}, {size.width - frameWidth, size.height - frameWidth});
  frame.setFillAlpha(0);
  frame.setStroke(frameWidth, frameColour);
  show(options_.val, std::nullopt);
}

void HPBar::show(double val, std::optional<double> slideTime) const {
  const auto count = static_cast<double>(segments_.size());
  // Two segments at 75 of 100 give 0.5 spent: the first is drawn at half width, the second, at
  // -0.5, is clamped to full. `maxVal` must not be 0.
  double spent = count * (1 - val / options_.maxVal);  // in segments
  for (std::size_t i = 0; i < segments_.size(); ++i, --spent) {
    const Shape& segment = segments_[i];
    const double width = options_.size.width * std::clamp(1 - spent, 0.0, 1.0);
    segment.setTint(colourOf(i, val));
    // A slide still running would go on pulling the width towards the old value.
    segment.cancelTweens();
    if (slideTime) {
      segment.to({.width = width, .time = *slideTime});
    } else {
      segment.setSize({width, options_.size.height});
    }
  }
}

Rgb HPBar::colourOf(std::size_t segment, double val) const {
  Rgb colour = options_.barColor[segment];
  for (const auto& threshold : options_.changeColor) {
    if (val <= threshold.val) colour = threshold.color;
  }
  return colour;
}

}  // namespace pelloran
