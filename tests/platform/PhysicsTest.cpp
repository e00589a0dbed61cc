/*
 * Checks overlap reports and ray casts of the physics world. A contact listener writes each
 * reported pair as a two-digit number, the first body's id in the tens, so 12 means body 1 met
 * body 2. Bodies move between ticks, and overlaps are reported during the next one.
 */
#include <gmock/gmock.h>

#include "platform/physics/PhysicsWorld.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

struct Physics : testing::Test, Sandbox {
  Physics() {
    world->onContact([this](const Body& a, const Body& b) { met.push_back(a.id() * 10 + b.id()); });
  }

  // Held by pointer so that a test can end the world from inside its own listener.
  std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(stage());
  // The group is far from the root, yet bodies in either meet by their own coordinates: its offset
  // plays no part.
  Group field = root().group({-500, 30});
  std::vector<int> met;
};

TEST_F(Physics, ReportsEachOverlapOnceInOrderAndByFilter) {
  world->box(field, {100, 0}, {20, 20}, {1, 2}, 1);
  // The box begins at x = 90. A radius of 5 reaches 89.9 from here and 90.1 from 85.1, just short
  // and just over.
  const Body shot = world->circle(root(), {84.9, 0}, 5, {2, 1}, 2);
  tick();
  EXPECT_THAT(met, ElementsAre());
  shot.setX(85.1);
  // Overlaps box 1 as well, but both carry the filter {1, 2}, so no 13 is reported.
  world->box(field, {90, 0}, {20, 20}, {1, 2}, 3);
  tick(3);
  EXPECT_THAT(met, ElementsAre(12, 23));
  shot.setY(100);
  // The bodies must be apart for a tick before the same pair is reported again.
  tick();
  shot.setPosition({114, 0});
  tick();
  EXPECT_THAT(met, ElementsAre(12, 23, 12));
}

TEST_F(Physics, ADisabledBodyMeetsNothingUntilItIsEnabled) {
  world->box(field, {}, {20, 20}, {}, 1);
  const Body late = world->box(field, {}, {20, 20}, {}, 2);
  late.setEnabled(false);
  tick(2);
  EXPECT_THAT(met, ElementsAre());
  EXPECT_EQ(world->rayCast({}, 5).size(), 1U);
  late.setEnabled(true);
  tick();
  EXPECT_THAT(met, ElementsAre(12));
}

TEST_F(Physics, AListenerMayRemoveABodyOrEndTheWorld) {
  for (int id = 1; id <= 4; ++id) world->box(field, {}, {20, 20}, {}, id);
  // Replaces the fixture's listener. Removing body 1 drops the pairs 13 and 14, and resetting the
  // world at 23 drops 24 and 34. Nothing may use the world after that.
  world->onContact([this](const Body& a, const Body& b) {
    met.push_back(a.id() * 10 + b.id());
    a.id() == 1 ? a.remove() : world.reset();
  });
  tick(2);
  EXPECT_THAT(met, ElementsAre(12, 23));
}

TEST_F(Physics, ARayMeetsTheBodyThatHoldsItsStart) {
  const Body around = world->box(field, {0, 0}, {20, 20}, {});
  const Body ahead = world->circle(field, {500, 3}, 5, {});
  world->box(field, {20, 30}, {20, 20}, {});
  world->box(field, {-30, 0}, {20, 20}, {});
  // At a height of 3 the circle of radius 5 reaches 4 to each side along the ray: 49.9 is within
  // its 50, while 50.1 from 54.1 is not.
  ahead.setX(53.9);
  EXPECT_THAT(world->rayCast({}, 50), ElementsAre(around, ahead));
  ahead.setX(54.1);
  EXPECT_THAT(world->rayCast({}, 50), ElementsAre(around));
}

}  // namespace
}  // namespace pelloran
