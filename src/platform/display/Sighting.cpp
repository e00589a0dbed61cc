/*
 * Walks the node tree from the stage's top and lists the pictures and texts that show. Position
 * and alpha build up from parent to child, so a node that is hidden or fully transparent ends the
 * walk for everything beneath it. Containers narrow the clip on the way down, and what remains of
 * a node's bounds within it decides whether the node is listed.
 */
#include "platform/display/Sighting.h"

#include "platform/display/NodeState.h"
#include "platform/display/Stage.h"

namespace pelloran {
namespace {

// Empty for a node that shows no picture and no text.
std::string_view nameOf(const NodeState& node) {
  switch (node.kind) {
    case NodeKind::image: {
      const auto& image = static_cast<const ImageState&>(node);
      return image.file ? image.file->path : image.frame.name();
    }
    case NodeKind::sprite: return static_cast<const SpriteState&>(node).frame().name();
    case NodeKind::shape: return static_cast<const ShapeState&>(node).fill.path;
    case NodeKind::text: return static_cast<const TextState&>(node).text;
    default: return {};
  }
}

void look(const NodeState& node, const Affine& parentToStage, double parentAlpha, Bounds clip,
          std::string_view onlyName, std::vector<Sighting>& seen) {
  const double alpha = parentAlpha * node.alpha;
  if (!node.isVisible || alpha <= 0) return;
  const Affine toStage = parentToStage * node.toParent();
  // The clip is passed by value, so narrowing it here affects this node and its descendants but
  // not its siblings.
  if (node.kind == NodeKind::container) clip = clip.within(toStage(node.box()));
  for (const auto& child : node.children) look(*child, toStage, alpha, clip, onlyName, seen);

  const std::string_view name = nameOf(node);
  // Tested only after the children are visited, so a node without a matching name does not hide
  // matching ones below it.
  if (name.empty() || (!onlyName.empty() && name != onlyName)) return;
  Sighting sighting{.kind = Sighting::Kind::picture, .bounds = toStage(node.box()), .alpha = alpha};
  if (node.kind == NodeKind::text) {
    const TextLayout& layout = static_cast<const TextState&>(node).layout();
    const Bounds box = node.box(), &ink = layout.written;
    sighting.kind = Sighting::Kind::text;
    // The ink is measured from the box's top left, so it is moved there first. With a box from -50
    // to 50, ink from 20 to 120 becomes -30 to 70 and is cut at 50.
    sighting.bounds = toStage(
        box.within({box.left + ink.left, box.top + ink.top, box.left + ink.right, box.top + ink.bottom}));
    sighting.isCutOff = !layout.fits;
  }
  sighting.visible = sighting.bounds.within(clip);
  if (sighting.visible.isEmpty()) return;
  sighting.name = name;
  seen.push_back(std::move(sighting));
}

}  // namespace

std::vector<Sighting> sightings(const Stage& stage, std::string_view onlyName) {
  std::vector<Sighting> seen;
  look(*stage.top().state(), {}, 1, {0, 0, stage.size().width, stage.size().height}, onlyName, seen);
  return seen;
}

}  // namespace pelloran
