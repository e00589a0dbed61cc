/*
 * Finds where bodies begin to overlap and tells a listener. Nodes hold the true positions: each
 * step destroys the Box2D bodies of removed nodes, copies the other positions into Box2D and runs
 * a step of zero length. Contacts are gathered during that step and delivered after it, when
 * listeners may change the world. Ray casts bypass Box2D and read the nodes directly.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/display/NodeState.h"
#include "platform/display/StageState.h"

namespace pelloran {
namespace {

// Box2D re-files a body that has moved a tenth of a metre: at this scale that is every few frames.
constexpr double unitsToAMetre = 64;

// A box 32 units wide is half a metre wide in Box2D.
float toMetres(double units) { return static_cast<float>(units / unitsToAMetre); }
b2Vec2 toMetres(Point p) { return {toMetres(p.x), toMetres(p.y)}; }

struct BodyState : ShapeState {
  BodyState() : ShapeState(NodeKind::body) {}
  bool covers(Point) const override { return false; }

  // Half of its width at the height `y`; nothing above or below it.
  std::optional<double> reachAt(double y) const {
    const double offset = std::abs(y - position.y);
    if (offset > size.height / 2) return std::nullopt;
    // A positive corner radius marks a circle, as made by `circle`. With a radius of 10 and its
    // centre at 100, a ray at 106 is 6 off the centre and the reach is 8.
    return cornerRadius > 0 ? std::sqrt(radius() * radius() - offset * offset) : size.width / 2;
  }

  int id = 0;
  CollisionFilter filter;
  bool isEnabled = true;
  // Rises by one with each body made, so a lower serial means an older body.
  std::uint64_t serial = 0;
  b2Body* body = nullptr;
};

// The pointer was stored by `add`. It stays good because `bodies` keeps the node until its Box2D
// body is destroyed.
BodyState* stateOf(b2Fixture* fixture) {
  return reinterpret_cast<BodyState*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

struct PhysicsWorld::State : b2ContactListener {
  using Pair = std::pair<BodyState*, BodyState*>;

  State() { world.SetContactListener(this); }

  // Box2D is locked while it calls this, so the pair is only noted. Either body may come as
  // fixture A; the swap puts the older one first.
  void BeginContact(b2Contact* contact) override {
    Pair pair{stateOf(contact->GetFixtureA()), stateOf(contact->GetFixtureB())};
    if (pair.first->serial > pair.second->serial) std::swap(pair.first, pair.second);
    begun.push_back(pair);
  }

  Body add(std::shared_ptr<BodyState> node, const b2Shape& shape, CollisionFilter filter, int id) {
    node->id = id;
    node->filter = filter;
    node->serial = ++lastSerial;
    node->isVisible = false;
    node->tint = {1, 0.5, 0};
    node->fillAlpha = 0.4;

    b2BodyDef definition;
    // Box2D tests a pair only if at least one of the two is dynamic, so with this type any two
    // bodies can meet.
    definition.type = b2_dynamicBody;
    definition.position = toMetres(node->position);
    node->body = world.CreateBody(&definition);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = true;
    fixture.filter.categoryBits = filter.categoryBits;
    fixture.filter.maskBits = filter.maskBits;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(node.get());
    // Box2D copies the shape, so the caller's may be a local.
    node->body->CreateFixture(&fixture);
    return Body(bodies.emplace_back(std::move(node)));
  }

  void step() {
    // Nodes are let go here and nowhere else in a step, so the plain pointers in `begun` stay good
    // until the last contact is delivered.
    std::erase_if(bodies, [this](const auto& node) {
      if (node->isRemoved) world.DestroyBody(node->body);
      return node->isRemoved;
    });
    for (const auto& node : bodies) {
      const b2Vec2 at = toMetres(node->position);
      // Unmoved bodies are skipped to spare Box2D the work of filing them again. A position that
      // is not finite is not passed on, and the body stays at its last good place.
      if (at.IsValid() && at != node->body->GetPosition()) node->body->SetTransform(at, 0);
      node->body->SetEnabled(node->isEnabled);
    }
    world.Step(0, 0, 0);  // no time passes: overlaps are found, and nothing is moved

    // The listener must not depend on the order in which Box2D finds contacts. Serial pairs (2,5),
    // (1,7), (2,3) are delivered as (1,7), (2,3), (2,5).
    std::ranges::sort(begun, {},
                      [](Pair pair) { return std::pair(pair.first->serial, pair.second->serial); });
    for (const auto& [first, second] : std::exchange(begun, {})) {
      // This copy keeps the function alive while it runs, even if it replaces itself or destroys
      // the world. It is fetched anew for each pair, so a change takes effect from the next one.
      const std::shared_ptr<ContactListener> hear = listener;
      if (!hear || first->isRemoved || second->isRemoved) continue;
      (*hear)(Body(first->shared_from_this()), Body(second->shared_from_this()));
    }
  }

  b2World world{b2Vec2_zero};
  std::vector<std::shared_ptr<BodyState>> bodies;
  std::vector<Pair> begun;
  std::shared_ptr<ContactListener> listener;
  std::uint64_t lastSerial = 0;
  Callback stepper = [this] { step(); };
};

int Body::id() const { return state() ? static_cast<BodyState&>(*state()).id : 0; }

CollisionFilter Body::filter() const {
  return state() ? static_cast<BodyState&>(*state()).filter : CollisionFilter{};
}

void Body::setEnabled(bool isEnabled) const {
  if (state()) static_cast<BodyState&>(*state()).isEnabled = isEnabled;
}

PhysicsWorld::PhysicsWorld(Stage& stage) : state_(std::make_shared<State>()) {
  // The stage holds the whole state during a step, so a listener may destroy the world.
  stage.state().physicsSteps.push_back(std::shared_ptr<Callback>(state_, &state_->stepper));
}

// If a listener destroys the world in the middle of a step, the contacts still to come find no
// listener and are skipped.
PhysicsWorld::~PhysicsWorld() { state_->listener.reset(); }

Body PhysicsWorld::box(const Group& parent, Point at, Extent size, CollisionFilter filter, int id) {
  if (!parent) return {};
  const auto node = makeChild<BodyState>(parent.state().get(), at);
  node->size = size;
  b2PolygonShape shape;
  // `SetAsBox` takes half the width and half the height.
  shape.SetAsBox(toMetres(size.width / 2), toMetres(size.height / 2));
  shape.m_radius = 0;  // no skin: sensors never rest on each other
  return state_->add(node, shape, filter, id);
}

Body PhysicsWorld::circle(const Group& parent, Point at, double radius, CollisionFilter filter, int id) {
  if (!parent) return {};
  const auto node = makeChild<BodyState>(parent.state().get(), at);
  node->size = {2 * radius, 2 * radius};
  node->cornerRadius = radius;
  b2CircleShape shape;
  shape.m_radius = toMetres(radius);
  return state_->add(node, shape, filter, id);
}

void PhysicsWorld::onContact(ContactListener listener) {
  // An empty function becomes a null pointer, so the step has just one thing to test.
  state_->listener = listener ? std::make_shared<ContactListener>(std::move(listener)) : nullptr;
}

// Box2D's own ray skips a body that holds its start, and would not see moves made since the step.
std::vector<Body> PhysicsWorld::rayCast(Point from, double toX) {
  // The ray may run either way, so its ends are sorted first. A box 20 wide at x = 50 spans 40 to
  // 60, and a ray from 0 to 40 meets it, since touching counts.
  const double left = std::min(from.x, toX), right = std::max(from.x, toX);
  std::vector<Body> met;
  for (const auto& node : state_->bodies) {
    if (node->isRemoved || !node->isEnabled) continue;
    const std::optional<double> reach = node->reachAt(from.y);
    if (reach && node->position.x + *reach >= left && node->position.x - *reach <= right)
      met.emplace_back(node);
  }
  return met;
}

}  // namespace pelloran
