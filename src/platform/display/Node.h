// A handle to something on the stage. Copies name the same node, and `const` guards the handle, not
// the node, so a lambda can capture one by value. Once the node is removed its handles test false;
// changing it then does nothing, and its position and the like stay as they last were.
//
// Nodes are made by the group that holds them: see Group.h.
#pragma once

#include <memory>
#include <utility>

#include "platform/Geometry.h"
#include "platform/input/Touch.h"
#include "platform/motion/Timer.h"
#include "platform/motion/Tween.h"

namespace pelloran {

class Group;
class Stage;
struct NodeState;

// The point of a picture that sits on its position and that it turns about, in shares of its size.
namespace Anchor {
inline constexpr Point topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Point left{0, 0.5}, centre{0.5, 0.5}, right{1, 0.5};
inline constexpr Point bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace Anchor

class Node {
 public:
  Node() = default;
  explicit Node(std::shared_ptr<NodeState> state) : state_(std::move(state)) {}

  explicit operator bool() const;
  friend bool operator==(const Node&, const Node&) = default;

  // Pose, within the parent. Rotation is in degrees, clockwise; a negative scale mirrors.
  Point position() const;
  double x() const { return position().x; }
  double y() const { return position().y; }
  double xScale() const;
  double yScale() const;
  double rotation() const;
  void setPosition(Point position) const;
  void setX(double x) const { setPosition({x, y()}); }
  void setY(double y) const { setPosition({x(), y}); }
  void moveBy(Point offset) const { setPosition(position() + offset); }
  void setScale(double both) const { setScale(both, both); }
  void setScale(double x, double y) const;
  void setXScale(double x) const { setScale(x, yScale()); }
  void setYScale(double y) const { setScale(xScale(), y); }
  void setRotation(double degrees) const;

  // Look. Alpha is inherited. Size, anchor and tint are a picture's own; a plain group has none.
  double alpha() const;
  Extent size() const;
  double width() const { return size().width; }
  double height() const { return size().height; }
  Rgb tint() const;
  void setAlpha(double alpha) const;
  // Hides without touching the alpha. A hidden node takes no touches, even if hit-testable.
  void setVisible(bool isVisible) const;
  bool isVisible() const;
  void setSize(Extent size) const;
  void setAnchor(Point anchor) const;
  void setTint(Rgb tint) const;

  // The tree.
  Stage& stage() const;
  Group parent() const;
  // Empty unless this is a group.
  Group asGroup() const;
  void toFront() const;
  void toBack() const;
  // Takes the children, tweens, timers and touch focus with it. Safe from the node's own callback.
  void remove() const;
  Point toStage(Point local = {}) const;
  Point fromStage(Point onStage) const;
  // The upright box on the stage around this picture, or around everything in this group.
  Bounds stageBounds() const;
  // By shape, whatever its alpha.
  bool contains(Point onStage) const;

  // Touch. A new listener replaces the old one, and nullptr takes it away. A group is touched
  // wherever one of its pictures is, and hears after its children.
  void onTouch(TouchListener listener) const;
  void onTap(TapListener listener) const;
  // Consumes every touch and tap that reaches it, even at alpha 0.
  void swallowTouches() const;
  // Lets the node take touches at alpha 0.
  void setHitTestable(bool isHitTestable) const;
  // Sends the rest of the current touch to this node alone. The focus ends with the touch.
  void takeFocus() const;
  void releaseFocus() const;
  bool hasFocus() const;

  // Motion.
  Tween to(TweenParam param) const;
  // Jumps to the given values at once and tweens back to the present ones.
  Tween from(TweenParam param) const;
  void pauseTweens() const;
  void resumeTweens() const;
  void cancelTweens() const;

  // Timers, which end when this node is removed. Times are in ms.
  Timer after(double delay, Callback callback) const;
  Timer every(double period, Callback callback, int times = forEver) const;
  // Once a tick, after the timers and before the tweens.
  Timer eachFrame(Callback callback) const;

  // For the platform's own use.
  const std::shared_ptr<NodeState>& state() const { return state_; }

 protected:
  // The node, or null once it is gone.
  NodeState* live() const;

 private:
  std::shared_ptr<NodeState> state_;
};

// A handle that removes its node when it ends or is given another. An object that holds its view in
// one can let the view's listeners, tweens and timers capture `this`.
template <class Handle>
class Owned : public Handle {
 public:
  Owned() = default;
  Owned(Handle handle) : Handle(std::move(handle)) {}  // NOLINT(google-explicit-constructor)
  Owned(Owned&& other) noexcept : Handle(other.release()) {}
  Owned& operator=(Owned&& other) noexcept {
    Handle next = other.release();
    this->remove();
    Handle::operator=(std::move(next));
    return *this;
  }
  ~Owned() { this->remove(); }

  // Gives the node up without removing it.
  Handle release() { return std::exchange(static_cast<Handle&>(*this), Handle{}); }
};

}  // namespace pelloran
