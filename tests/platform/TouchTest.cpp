/*
 * Checks how touches travel through stacked nodes: who hears them, who keeps the focus, when a tap
 * counts and which points hit a shape. Squares made later lie above earlier ones at the same
 * place, so creation order is stacking order. Listeners write to a log that the tests compare.
 */
#include <gmock/gmock.h>

#include "platform/widget/Button.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

struct Touches : testing::Test, Sandbox {
  Shape square() { return root().rect({100, 100}, {40, 40}); }

  void listen(const Node& node, const std::string& name, bool consumes, bool takesFocus = false) {
    node.onTouch([=, this](const Touch& touch) {
      // Indexed by the phase's value, so the order must match the enum.
      static constexpr const char* phases[] = {" began", " moved", " ended", " cancelled"};
      log.push_back(name + phases[static_cast<int>(touch.phase)]);
      if (takesFocus && touch.phase == TouchPhase::began) node.takeFocus();
      return consumes;
    });
  }

  void listenForTaps(const Node& node, const std::string& name) {
    node.onTap([=, this](Point) {
      log.push_back(name + " tapped");
      return true;
    });
  }

  // The tap listener is removed again, so that a shape from an earlier check cannot take a tap
  // meant for a later one.
  bool isHit(const Node& node, Point at) {
    log.clear();
    listenForTaps(node, "it");
    tap(at);
    node.onTap(nullptr);
    return !log.empty();
  }

  std::vector<std::string> log;
};

TEST_F(Touches, GoDownFromTheTopUntilConsumed) {
  listen(square(), "bottom", true);
  const Group group = root().group();
  listen(group, "group", true);
  listen(group.rect({100, 100}, {10, 10}), "child", false);
  // The topmost square has no listener and lets the touch through. The child does not consume it,
  // so its parent hears it next and stops it before the bottom square.
  square();
  down({100, 100});
  EXPECT_THAT(log, ElementsAre("child began", "group began"));
}

TEST_F(Touches, ATapPassesTheListThatHeldTheFocusUnlessTheTouchStrayed) {
  const Shape card = square();
  listenForTaps(card, "card");
  listen(square(), "list", true, true);
  down({100, 100});
  // 6 across and 8 down is a distance of 10, still a tap. It reaches the card although the list
  // consumed the touch.
  up({106, 108});
  EXPECT_THAT(log, ElementsAre("list began", "list ended", "card tapped"));

  log.clear();
  down({100, 100});
  // Having strayed once, the touch is no tap even if it returns to where it began.
  move({300, 100});
  up({100, 100});
  EXPECT_THAT(log, ElementsAre("list began", "list moved", "list ended"));
}

TEST_F(Touches, AnUnconsumedBeganGoesOnDownThoughItTookTheFocus) {
  listen(square(), "under", true);
  listen(square(), "over", false, true);
  down({100, 100});
  // Suspending cancels the touch only for the node that took the focus.
  suspend();
  EXPECT_THAT(log, ElementsAre("over began", "under began", "over cancelled"));
}

TEST_F(Touches, AreTestedByShapeAlphaAndClip) {
  const Shape diamond = root().rect({100, 100}, {40, 40}, {.rotation = 45});
  // Turned by 45 degrees, the square reaches 28.3 along the axes, so 26 is inside. At (18, 18) the
  // sum of 36 is outside, though the unturned square would hold it.
  EXPECT_TRUE(isHit(diamond, {126, 100}));
  EXPECT_FALSE(isHit(diamond, {118, 118}));
  const Shape circle = root().circle({100, 100}, 20);
  EXPECT_TRUE(isHit(circle, {113, 113}));
  EXPECT_FALSE(isHit(circle, {116, 116}));

  const Group mirrored = root().group({300, 100});
  mirrored.setXScale(-1);
  // Mirrored, the clip is centred on 300 - 50 = 250 and spans 240 to 260. The wide rectangle would
  // reach 265, but the clip cuts it off.
  const Shape clipped = mirrored.container({50, 0}, {20, 20}).rect({}, {100, 100});
  EXPECT_TRUE(isHit(clipped, {255, 100}));
  EXPECT_FALSE(isHit(clipped, {265, 100}));
  mirrored.setAlpha(0);
  EXPECT_FALSE(isHit(clipped, {255, 100}));
  // Full transparency blocks touches unless the shape is marked hit-testable.
  clipped.setHitTestable(true);
  EXPECT_TRUE(isHit(clipped, {255, 100}));
}

TEST_F(Touches, ACoverThatClosesOnReleaseStillSwallowsTheTap) {
  listenForTaps(square(), "beneath");
  const Shape cover = square();
  cover.swallowTouches();
  cover.onTouch([cover](const Touch& touch) {
    // The cover is gone before the tap is handed out, yet that tap must not fall through to the
    // square beneath.
    if (touch.phase == TouchPhase::ended) cover.remove();
    return true;
  });
  tap({100, 100});
  EXPECT_THAT(log, ElementsAre());
  tap({100, 100});
  tap({100, 100});
  EXPECT_THAT(log, ElementsAre("beneath tapped", "beneath tapped"));
}

TEST_F(Touches, AButtonActsOnlyForATouchThatBeganAndEndedOnIt) {
  int releases = 0;
  const Button button(root(), {.at = {100, 100}, .size = Extent{40, 40}, .onRelease = [&] { ++releases; }});
  drag({100, 100}, {200, 100});
  drag({200, 100}, {100, 100});
  button.setEnabled(false);
  tap({100, 100});
  EXPECT_EQ(releases, 0);
  button.setEnabled(true);
  // Thirty across, but both ends lie on the button, which spans 80 to 120.
  drag({85, 100}, {115, 100});
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace pelloran
