/*
 * Checks the HP bar by the colours found at points along its width. One test uses the battle bar,
 * which slides to its value over time, so it must wait before reading. The other uses a bar of two
 * colours, whose value shows at once. Both bars are 100 wide, which makes a position the same as a
 * percentage.
 */
#include "script/HPBar.h"

#include <gtest/gtest.h>

#include "gen/catalog/Color.h"
#include "gen/catalog/g.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

// The colour that shows at `x`, leaving aside the shading and the frame, which is the topmost child.
Rgb colourAt(const HPBar& bar, double x) {
  std::vector<Node> layers = bar.children();
  layers.pop_back();
  Rgb colour;
  for (const Node& layer : layers) {
    // Later children lie higher, so the last match is the one seen. Layers that are partly
    // transparent are shading and do not count.
    if (layer.alpha() == 1 && layer.width() > x) colour = layer.tint();
  }
  return colour;
}

constexpr Rgb empty{0, 0, 0};

TEST(HPBar, ChangesColourAtAHalfAndAQuarterAndDrainsOnlyOnceItHasSlid) {
  const struct {
    double HP, length;
    Rgb colour;
  } cases[] = {
      {101, 50.5, Color::green}, {100, 50, Color::tanpopo}, {50, 25, Color::red}, {900, 100, Color::green}};
  Sandbox sandbox;
  const HPBar bar(sandbox.root(), hitPointBar({}, {100, 16}, 200, 200));
  for (const auto& [HP, length, colour] : cases) {
    SCOPED_TRACE(HP);
    bar.update(HP);
    // Twice the sliding time, so the bar has come to rest before its end is probed 0.1 to either
    // side.
    sandbox.wait(2 * g::HPtransitionTime);
    EXPECT_EQ(colourAt(bar, length - 0.1), colour);
    if (!bar.isFull()) {
      EXPECT_EQ(colourAt(bar, length + 0.1), empty);
    }
  }
  EXPECT_TRUE(bar.isFull());

  bar.update(-5);
  sandbox.wait(g::HPtransitionTime / 2);
  // After half the sliding time the bar is still on its way, though its value is already below
  // zero. It counts as drained only on arrival.
  EXPECT_FALSE(bar.isDrained());
  sandbox.wait(g::HPtransitionTime);
  EXPECT_TRUE(bar.isDrained());
}

TEST(HPBar, UncoversItsSegmentsInTurn) {
  const struct {
    double val;
    Rgb left, right;
  } cases[] = {{100, Color::green, Color::green},
               {75, Color::green, Color::red},
               {50, Color::red, Color::red},
               {25, Color::red, empty},
               {0, empty, empty}};
  Sandbox sandbox;
  const HPBar bar(sandbox.root(), {.size = {100, 16}, .maxVal = 100, .barColor = {Color::green, Color::red}});
  for (const auto& [val, left, right] : cases) {
    SCOPED_TRACE(val);
    bar.update(val);
    EXPECT_EQ(colourAt(bar, 49), left);
    EXPECT_EQ(colourAt(bar, 51), right);
    EXPECT_EQ(bar.isDrained(), val == 0);
    EXPECT_EQ(bar.isFull(), val == 100);
  }
}

}  // namespace
}  // namespace pelloran
