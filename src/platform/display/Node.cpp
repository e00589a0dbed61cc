/*
 * Carries out what handles ask of the node tree: changing a node, moving it between parents,
 * removing it and measuring it on the stage. Changes go through live(), which is null once the
 * node is removed, while getters such as position() still read the state left behind. A parent
 * owns its children by shared pointer and a child points back with a plain one, so both sides have
 * to change together. Tweens, timers and touch focus are handed on to the stage.
 */
#include "platform/display/Node.h"

#include <stdexcept>

#include "platform/display/NodeState.h"
#include "platform/display/StageState.h"

namespace pelloran {
namespace {

// What a listener captured may own further nodes, so it is let go only once the tree is whole again.
using Remains = std::vector<std::shared_ptr<void>>;

// Goes through the whole subtree, so that a handle to a deep child tests false too, even while it
// keeps that child's state in memory.
void markRemoved(NodeState& node, Remains& remains) {
  // Set first, so that a remove() on this node from here on returns at once.
  node.isRemoved = true;
  node.parent = nullptr;
  node.release();
  if (node.onTouch) remains.push_back(std::move(node.onTouch));
  if (node.onTap) remains.push_back(std::move(node.onTap));
  for (const auto& child : node.children) markRemoved(*child, remains);
  node.children.clear();
}

// Only a plain group is measured by its children; a container answers with its own box. Hidden
// children count, emitters and bodies do not. The result is empty when a group holds nothing that
// counts.
std::optional<Bounds> boundsOf(const NodeState& node, const Affine& toStage) {
  if (node.kind != NodeKind::group) return toStage(node.box());
  std::optional<Bounds> all;
  for (const auto& child : node.children) {
    if (child->kind == NodeKind::emitter || child->kind == NodeKind::body) continue;
    const std::optional<Bounds> one = boundsOf(*child, toStage * child->toParent());
    if (!one) continue;
    all = !all ? *one
               : Bounds{std::min(all->left, one->left), std::min(all->top, one->top),
                        std::max(all->right, one->right), std::max(all->bottom, one->bottom)};
  }
  return all;
}

// A plain group is hit where a child is, a picture where its own shape is, and a container only
// where both its box and a child are.
bool holds(const NodeState& node, Point local) {
  if (node.kind != NodeKind::group && !node.covers(local)) return false;
  return !node.isGroup() || std::ranges::any_of(node.children, [&](const auto& child) {
    // A child scaled to 0 is skipped because unmap would return (0, 0) for it, which may well lie
    // inside its shape.
    return child->xScale * child->yScale != 0 && holds(*child, child->toParent().unmap(local));
  });
}

}  // namespace

void NodeState::adopt(std::shared_ptr<NodeState> child, std::optional<int> index) {
  // Leaving comes before counting, so within one parent the index refers to the list without the
  // child: in A, B, C, moving A to 2 gives B, C, A.
  child->leaveParent();
  child->parent = this;
  const int count = static_cast<int>(children.size());
  children.insert(children.begin() + std::clamp(index.value_or(count), 0, count), std::move(child));
}

// The parent may hold the last pointer to this node, so a caller keeps its own across the erase,
// as adopt and remove do.
void NodeState::leaveParent() {
  if (!parent) return;
  auto& siblings = std::exchange(parent, nullptr)->children;
  siblings.erase(std::ranges::find(siblings, this, &std::shared_ptr<NodeState>::get));
}

NodeState* Node::live() const { return state_ && !state_->isRemoved ? state_.get() : nullptr; }
Node::operator bool() const { return live() != nullptr; }

Point Node::position() const { return state_ ? state_->position : Point{}; }
double Node::xScale() const { return state_ ? state_->xScale : 1; }
double Node::yScale() const { return state_ ? state_->yScale : 1; }
double Node::rotation() const { return state_ ? state_->rotation : 0; }
double Node::alpha() const { return state_ ? state_->alpha : 0; }
Rgb Node::tint() const { return state_ ? state_->tint : Rgb{}; }
// Reports the node's own flag; a hidden ancestor does not make it false.
bool Node::isVisible() const { return live() && state_->isVisible; }

Extent Node::size() const {
  // Asks the virtual extent(), which for a text may lay it out first. A removed node gives only
  // the stored field.
  if (live()) return state_->extent();
  return state_ ? state_->size : Extent{};
}

void Node::setPosition(Point position) const {
  if (live()) state_->position = position;
}

void Node::setScale(double x, double y) const {
  if (!live()) return;
  state_->xScale = x;
  state_->yScale = y;
}

void Node::setRotation(double degrees) const {
  if (live()) state_->rotation = degrees;
}

void Node::setAlpha(double alpha) const {
  if (live()) state_->alpha = std::clamp(alpha, 0.0, 1.0);
}

void Node::setVisible(bool isVisible) const {
  if (live()) state_->isVisible = isVisible;
}

void Node::setSize(Extent size) const {
  if (live()) state_->resize(size);
}

void Node::setAnchor(Point anchor) const {
  if (live()) state_->anchor = anchor;
}

void Node::setTint(Rgb tint) const {
  if (live()) state_->tint = tint;
}

Stage& Node::stage() const {
  if (!state_) throw std::logic_error("an empty handle has no stage");
  return *state_->stage;
}

Group Node::parent() const {
  // The back pointer is a plain one, so the handle gets its share of ownership from the parent
  // itself.
  return live() && state_->parent ? Group(state_->parent->shared_from_this()) : Group();
}

Group Node::asGroup() const { return live() && state_->isGroup() ? Group(state_) : Group(); }

void Node::toFront() const {
  // Adopting again into the same parent takes the node out and puts it back on top.
  if (live() && state_->parent) state_->parent->adopt(state_);
}

void Node::toBack() const {
  if (live() && state_->parent) state_->parent->adopt(state_, 0);
}

void Node::remove() const {
  if (!live()) return;
  const std::shared_ptr<NodeState> node = state_;  // this handle may itself lie in a listener
  node->leaveParent();
  // Declared after `node`, so at the end the listeners are let go first, while the node's state is
  // still held.
  Remains remains;
  markRemoved(*node, remains);
}

Point Node::toStage(Point local) const { return state_ ? state_->toStage()(local) : local; }
Point Node::fromStage(Point onStage) const { return state_ ? state_->toStage().unmap(onStage) : onStage; }

Bounds Node::stageBounds() const {
  const Point origin = toStage();
  const Bounds point{origin.x, origin.y, origin.x, origin.y};
  // A group with nothing to measure yields a box of no area at its origin.
  return live() ? boundsOf(*state_, state_->toStage()).value_or(point) : point;
}

bool Node::contains(Point onStage) const {
  // A scale of 0 here or in any ancestor makes the determinant 0. The point could not be mapped
  // back then, so nothing is contained.
  return live() && state_->toStage().determinant() != 0 && holds(*state_, fromStage(onStage));
}

void Node::onTouch(TouchListener listener) const {
  if (live()) state_->onTouch = listener ? std::make_shared<TouchListener>(std::move(listener)) : nullptr;
}

void Node::onTap(TapListener listener) const {
  if (live()) state_->onTap = listener ? std::make_shared<TapListener>(std::move(listener)) : nullptr;
}

void Node::swallowTouches() const {
  setHitTestable(true);
  // The listeners return true to consume the touch or tap. They replace any the node had.
  onTouch([](const Touch&) { return true; });
  onTap([](Point) { return true; });
}

void Node::setHitTestable(bool isHitTestable) const {
  if (live()) state_->isHitTestable = isHitTestable;
}

void Node::takeFocus() const {
  if (live()) stage().state().touches.setFocus(*this);
}

void Node::releaseFocus() const {
  // Does nothing while another node holds the focus, so a late release cannot take it from that
  // node.
  if (hasFocus()) stage().state().touches.setFocus({});
}

bool Node::hasFocus() const { return live() && stage().state().touches.focus() == *this; }

Tween Node::to(TweenParam param) const {
  return live() ? stage().tweens().start(state_, std::move(param)) : Tween();
}

Tween Node::from(TweenParam param) const {
  return live() ? stage().tweens().startFrom(state_, std::move(param)) : Tween();
}

void Node::pauseTweens() const {
  // The tweens are looked up by the node's address, and its children's tweens are not asked for.
  if (live()) std::ranges::for_each(stage().tweens().on(live()), &Tween::pause);
}

void Node::resumeTweens() const {
  if (live()) std::ranges::for_each(stage().tweens().on(live()), &Tween::resume);
}

void Node::cancelTweens() const {
  if (live()) std::ranges::for_each(stage().tweens().on(live()), &Tween::cancel);
}

// A repeating timer that is limited to one round.
Timer Node::after(double delay, Callback callback) const { return every(delay, std::move(callback), 1); }

Timer Node::every(double period, Callback callback, int times) const {
  return live() ? stage().state().timers.every(*this, period, std::move(callback), times) : Timer();
}

Timer Node::eachFrame(Callback callback) const {
  return live() ? stage().state().timers.eachFrame(*this, std::move(callback)) : Timer();
}

}  // namespace pelloran
