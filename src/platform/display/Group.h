// A node that holds others, and makes them. Each new node goes on top of its group:
//
//   Group card = view.group({284, 160});
//   card.image(sheet::gen["rRect_name_4212"], {-50, 14}, {.anchor = Anchor::topLeft});
//   card.text(name, {-49, 15}, {.size = 7, .bold = true, .width = 40, .anchor = Anchor::topLeft});
//
// A group that is gone makes only empty handles. Groups turn and scale about their origin.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/Pictures.h"
#include "platform/particle/Emitter.h"

namespace pelloran {

class Group : public Node {
 public:
  using Node::Node;

  Group group(Point at = {}) const;
  // A group that clips its children, and their touches, to `size` around its origin.
  Group container(Point at, Extent size) const;

  Image image(Frame frame, Point at = {}, const Look& look = {}) const;
  // `path` lies within the resource directory.
  Image image(std::string_view path, Point at = {}, const Look& look = {}) const;
  Shape rect(Point at, Extent size, const Look& look = {}) const;
  Shape roundedRect(Point at, Extent size, double cornerRadius, const Look& look = {}) const;
  Shape circle(Point at, double radius, const Look& look = {}) const;
  // Its position is `from`.
  Shape line(Point from, Point to, double width, Rgb colour = {}) const;
  // An unseen rectangle that takes touches once it is given a listener.
  Shape touchArea(Point at, Extent size) const;
  Text text(std::string_view text, Point at = {}, const TextStyle& style = {}) const;
  // Not yet playing.
  Sprite sprite(const Sequence& sequence, Point at = {}, const Look& look = {}) const;
  // Running. One that is stopped in the tick that made it emits nothing.
  Emitter emitter(const ParticleSettings& settings, Point at = {}) const;

  // Takes a node from its parent and puts it on top, or at `index` from the bottom (0).
  void insert(const Node& child) const;
  void insert(int index, const Node& child) const;
  // Bottom to top.
  std::vector<Node> children() const;
  int childCount() const;
  // The position of a child from the bottom.
  std::optional<int> indexOf(const Node& child) const;
  void removeChildren() const;
};

}  // namespace pelloran
