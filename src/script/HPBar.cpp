#include "script/HPBar.h"

#include <algorithm>

#include "gen/catalog/Color.h"
#include "gen/catalog/g.h"

namespace pelloran {
namespace {

constexpr double frameWidth = 2;
constexpr Rgb frameColour{0, 0, 0};

}  // namespace

HPBar::HPBar(const Group& parent, const HPBarOptions& options)
    : Group(parent.group(options.at)), options_(options) {
  const auto [w, h] = options.size;
  const double filled = share(options.val);
  rect({}, {w, h}, {.anchor = Anchor::topLeft, .tint = frameColour});
  bar_ = rect({}, {w * filled, h}, {.anchor = Anchor::topLeft, .tint = colourOf(filled)});
  const Shape frame = rect({w / 2, h / 2}, {w - frameWidth, h - frameWidth});
  frame.setFillAlpha(0);
  frame.setStroke(frameWidth, frameColour);
}

void HPBar::update(double val) const {
  const double filled = share(val);
  bar_.setTint(colourOf(filled));
  bar_.cancelTweens();
  bar_.to({.width = options_.size.width * filled, .time = g::HPtransitionTime});
}

double HPBar::share(double val) const { return std::clamp(val / options_.maxVal, 0.0, 1.0); }

Rgb HPBar::colourOf(double share) const {
  if (options_.barColor) return *options_.barColor;
  if (share <= 0.25) return Color::red;
  return share <= 0.5 ? Color::tanpopo : Color::green;
}

}  // namespace pelloran
