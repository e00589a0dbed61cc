/*
 * Builds three layers that need no calls afterwards: a tinted ground, a layer that answers touches
 * with a ring, and four covers just outside the content area.
 */
#include "gen/chrome/backdrop.h"

#include "gen/catalog/Color.h"
#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

constexpr Rgb baseTint = Color::fromBytes(236, 223, 225);
constexpr double barDepth = 100;

// Top, right, bottom and left, each given by its edges. The top one runs from y = -100 to 0, so
// its cover is 100 high and centred at -50.
constexpr Bounds bars[] = {
    {0, -barDepth, g::CW, 0},
    {g::CW, 0, g::CW + barDepth, g::CH},
    {0, g::CH, g::CW, g::CH + barDepth},
    {-barDepth, 0, 0, g::CH},
};

}  // namespace

Image baseBackground(const Group& parent) {
  return parent.image("img/base_648400.png", screenCentre, {.tint = baseTint});
}

Group MotionRect(const Group& parent, const ViewMaskCircle& ring) {
  Group layer = parent.group();
  layer.touchArea(screenCentre, screenSize).onTouch([layer, ring](const Touch& touch) {
    if (touch.phase == TouchPhase::began) ring.burst(layer, touch.at);
    return false;
  });
  return layer;
}

Group Pillar(const Group& parent, Rgb colour) {
  Group layer = parent.group();
  for (const Bounds& bar : bars) {
    ScreenCover(layer, {.at = bar.centre(), .size = {bar.width(), bar.height()}, .color = colour});
  }
  return layer;
}

}  // namespace pelloran
