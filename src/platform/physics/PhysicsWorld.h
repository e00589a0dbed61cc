// Sensor bodies that report when they begin to overlap. Nothing is ever pushed apart.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Group.h"

namespace pelloran {

// Two bodies meet when the category of each lies in the mask of the other.
struct CollisionFilter {
  std::uint16_t categoryBits = 1;
  std::uint16_t maskBits = 0xffff;
};

// An unseen node, so it is moved, tweened and removed like any other, and `setVisible` shows its
// shape. Its own x and y are its centre in the world, however its parents are moved or scaled.
class Body : public Node {
 public:
  using Node::Node;

  // The number its maker gave it, to find what it belongs to.
  int id() const;
  CollisionFilter filter() const;
  // A disabled body meets no other and no ray. Once enabled, every overlap it is in counts as new.
  void setEnabled(bool isEnabled) const;
};

// While it exists it takes one step each tick, after the tweens.
class PhysicsWorld {
 public:
  // Called after the step, once for each overlap that began, in the order the bodies were made and
  // with the older body first. A pair that an earlier call removed is skipped.
  using ContactListener = std::function<void(const Body& first, const Body& second)>;

  explicit PhysicsWorld(Stage& stage);
  ~PhysicsWorld();

  Body box(const Group& parent, Point at, Extent size, CollisionFilter filter, int id = 0);
  Body circle(const Group& parent, Point at, double radius, CollisionFilter filter, int id = 0);
  void onContact(ContactListener listener);

  // Every body on the horizontal ray from `from` to `toX`, one that holds its start included.
  std::vector<Body> rayCast(Point from, double toX);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace pelloran
