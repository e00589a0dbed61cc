// What the handles of Node.h and Pictures.h name. Only the platform includes this.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Affine.h"
#include "platform/display/PictureFiles.h"
#include "platform/display/Pictures.h"
#include "platform/display/TextLayout.h"
#include "platform/motion/Clock.h"

namespace pelloran {

enum class NodeKind { group, container, image, sprite, shape, text, emitter, body };

struct NodeState : std::enable_shared_from_this<NodeState> {
  explicit NodeState(NodeKind nodeKind) : kind(nodeKind) {}
  virtual ~NodeState() = default;

  bool isGroup() const { return kind == NodeKind::group || kind == NodeKind::container; }
  Affine toParent() const { return Affine::pose(position, rotation, xScale, yScale); }
  Affine toStage() const { return parent ? parent->toStage() * toParent() : toParent(); }
  // What it covers, in its own coordinates.
  Bounds box() const {
    const auto [width, height] = extent();
    return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
  }

  virtual Extent extent() const { return size; }
  virtual void resize(Extent to) { size = to; }
  virtual bool covers(Point local) const { return !box().isEmpty() && box().contains(local); }
  // Called on removal, so that a stale handle keeps nothing large alive.
  virtual void release() {}

  // Puts `child` at `index` from the bottom, or on top.
  void adopt(std::shared_ptr<NodeState> child, std::optional<int> index = {});
  void leaveParent();

  const NodeKind kind;
  bool isRemoved = false, isVisible = true, isHitTestable = false;
  Stage* stage = nullptr;
  NodeState* parent = nullptr;
  std::vector<std::shared_ptr<NodeState>> children;
  Point position, anchor = Anchor::centre;
  double xScale = 1, yScale = 1, rotation = 0, alpha = 1;
  Extent size;
  Rgb tint;
  // Shared with the dispatch, so that a listener may replace or remove itself.
  std::shared_ptr<TouchListener> onTouch;
  std::shared_ptr<TapListener> onTap;
};

// Makes a node on top of `parent`. Null when there is no parent.
template <class State, class... Arguments>
std::shared_ptr<State> makeChild(NodeState* parent, Point at, Arguments&&... arguments) {
  if (!parent) return nullptr;
  auto child = std::make_shared<State>(std::forward<Arguments>(arguments)...);
  child->stage = parent->stage;
  child->position = at;
  parent->adopt(child);
  return child;
}

struct ImageState : NodeState {
  ImageState() : NodeState(NodeKind::image) {}
  void release() override { file.reset(); }

  Frame frame;  // one or the other
  std::shared_ptr<const PictureFile> file;
};

// Its frame follows from the clock, so a sprite needs no work each tick.
struct SpriteState : NodeState {
  explicit SpriteState(const Clock& gameClock) : NodeState(NodeKind::sprite), played(gameClock) {}
  Extent extent() const override;
  Frame frame() const;
  bool hasEnded() const;

  Sequence sequence;
  Stopwatch played;
};

// Every shape is a rounded rectangle: a circle is all corners, and a line is a thin turned one.
struct ShapeState : NodeState {
  explicit ShapeState(NodeKind nodeKind = NodeKind::shape) : NodeState(nodeKind) {}
  bool covers(Point local) const override;
  void release() override { texture.reset(); }
  double radius() const { return std::min({cornerRadius, size.width / 2, size.height / 2}); }

  double cornerRadius = 0;
  double fillAlpha = 1;
  double strokeWidth = 0, strokeAlpha = 1;
  Rgb strokeColour;
  TextureFill fill;
  std::shared_ptr<const PictureFile> texture;
};

// Laid out when first measured or drawn: most cards of a long list never are.
struct TextState : NodeState {
  TextState() : NodeState(NodeKind::text) {}
  Extent extent() const override { return layout().box; }
  void resize(Extent to) override;
  const TextLayout& layout() const;

  std::string text;
  TextStyle style;
  mutable std::optional<TextLayout> laidOut;
};

}  // namespace pelloran
