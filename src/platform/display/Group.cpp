/*
 * Makes the nodes of a group and edits its list of children. A maker has makeChild create the
 * state and adopt it on top, then fills in what its kind needs, in most cases ending with dressed
 * for the shared look. The plain shapes all come down to roundedRect. When the group is gone there
 * is no parent to adopt into, and the caller gets an empty handle.
 */
#include "platform/display/Group.h"

#include "platform/display/NodeState.h"
#include "platform/display/StageState.h"

namespace pelloran {
namespace {

// A look without a size leaves the one already on the node, so makers set their own size before
// calling this.
template <class Handle>
Handle dressed(Handle node, const Look& look) {
  if (look.size) node.setSize(*look.size);
  node.setAnchor(look.anchor);
  node.setTint(look.tint);
  node.setAlpha(look.alpha);
  node.setRotation(look.rotation);
  node.setScale(look.scale);
  return node;
}

// Climbs through the parents. A node counts as within itself.
bool isWithin(const NodeState* node, const NodeState* ancestor) {
  while (node && node != ancestor) node = node->parent;
  return node != nullptr;
}

}  // namespace

Group Group::group(Point at) const { return Group(makeChild<NodeState>(live(), at, NodeKind::group)); }

Group Group::container(Point at, Extent size) const {
  Group container(makeChild<NodeState>(live(), at, NodeKind::container));
  container.setSize(size);
  return container;
}

Image Group::image(Frame frame, Point at, const Look& look) const {
  const Image image(makeChild<ImageState>(live(), at));
  image.setFrame(frame);
  image.setSize(frame.displaySize());
  return dressed(image, look);
}

Image Group::image(std::string_view path, Point at, const Look& look) const {
  const auto state = makeChild<ImageState>(live(), at);
  // The lines below write to the state directly, so a null one must not get past here.
  if (!state) return {};
  state->file = stage().state().pictures.hold(path);
  state->size = state->file->size;
  return dressed(Image(state), look);
}

Shape Group::rect(Point at, Extent size, const Look& look) const { return roundedRect(at, size, 0, look); }

Shape Group::roundedRect(Point at, Extent size, double cornerRadius, const Look& look) const {
  const auto state = makeChild<ShapeState>(live(), at);
  if (!state) return {};
  state->size = size;
  state->cornerRadius = cornerRadius;
  return dressed(Shape(state), look);
}

Shape Group::circle(Point at, double radius, const Look& look) const {
  // ShapeState::radius caps the corner at half of each side: radius 10 gives min(1e9, 10, 10) =
  // 10, and a later resize to a bigger square is still round.
  constexpr double roundAtAnySize = 1e9;
  return roundedRect(at, {2 * radius, 2 * radius}, roundAtAnySize, look);
}

Shape Group::line(Point from, Point to, double width, Rgb colour) const {
  const Point run = to - from;
  // Anchored at the left, the rectangle starts at `from` and turns about it. From (0, 0) to (30,
  // 40) it is 50 long, turned by about 53 degrees.
  return rect(from, {std::hypot(run.x, run.y), width},
              {.anchor = Anchor::left, .tint = colour, .rotation = toDegrees(std::atan2(run.y, run.x))});
}

Shape Group::touchArea(Point at, Extent size) const {
  Shape area = rect(at, size, {.alpha = 0});
  area.setHitTestable(true);
  return area;
}

Text Group::text(std::string_view text, Point at, const TextStyle& style) const {
  const auto state = makeChild<TextState>(live(), at);
  if (!state) return {};
  state->text = text;
  state->style = style;
  state->anchor = style.anchor;
  state->tint = style.colour;
  return Text(state);
}

Sprite Group::sprite(const Sequence& sequence, Point at, const Look& look) const {
  // Needed before makeChild can see the null parent, because stage() is called for its arguments
  // and throws on an empty handle.
  if (!live()) return {};
  const Sprite sprite(makeChild<SpriteState>(live(), at, stage().clock()));
  sprite.setSequence(sequence);
  return dressed(sprite, look);
}

Emitter Group::emitter(const ParticleSettings& settings, Point at) const {
  if (!live()) return {};
  const auto state = makeChild<EmitterState>(live(), at, settings);
  if (!settings.textureFileName.empty())
    state->texture = stage().state().pictures.hold(settings.textureFileName);
  Emitter emitter(state);
  emitter.start();
  return emitter;
}

// A child already in this group is still counted here. With 3 children the index is 3, which adopt
// clamps to 2 once the child has left: still the top.
void Group::insert(const Node& child) const { insert(childCount(), child); }

void Group::insert(int index, const Node& child) const {
  // Refuses the group itself and its ancestors, since adopting one would close a loop in the tree.
  if (live() && child && !isWithin(live(), child.state().get())) live()->adopt(child.state(), index);
}

std::vector<Node> Group::children() const {
  if (!live()) return {};
  return std::vector<Node>(live()->children.begin(), live()->children.end());
}

int Group::childCount() const { return live() ? static_cast<int>(live()->children.size()) : 0; }

std::optional<int> Group::indexOf(const Node& child) const {
  if (!live() || !child || child.state()->parent != live()) return std::nullopt;
  const auto& children = live()->children;
  // The search cannot miss, as the parent was checked above.
  return static_cast<int>(std::ranges::find(children, child.state()) - children.begin());
}

// Walks the copy that children() returns, because each removal erases from the real list.
void Group::removeChildren() const { std::ranges::for_each(children(), &Node::remove); }

}  // namespace pelloran
