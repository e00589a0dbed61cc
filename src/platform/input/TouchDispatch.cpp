/*
 * Turns one pointer event into calls on listeners. `collect` walks the tree and lists the nodes
 * that hear the point, `dispatch` offers the touch to the focus or else down that list, and `tap`
 * makes a second pass over the same list. The starting point, the stray flag and the focus carry
 * over between events, and an event that follows no `began` is dropped.
 */
#include "platform/input/TouchDispatch.h"

#include <ranges>

#include "platform/display/NodeState.h"

namespace pelloran {
namespace {

// A listener as it was when the event arrived, whatever earlier listeners do to the tree.
struct Hearer {
  std::shared_ptr<NodeState> node;
  std::shared_ptr<TapListener> onTap;
};

// Ordered from weakest to strongest, because `collect` merges the results of children with
// std::max.
enum class Hit { missed, transparent, touched };

// Adds the listening nodes under the point, topmost first.
Hit collect(NodeState& node, Point inParent, bool isSeen, std::vector<Hearer>& hearers) {
  if (!node.isVisible || node.xScale == 0 || node.yScale == 0) return Hit::missed;
  isSeen = isSeen && node.alpha > 0;
  const Point local = node.toParent().unmap(inParent);
  if (node.kind != NodeKind::group && !node.covers(local)) return Hit::missed;

  Hit hit = node.isGroup() ? Hit::missed : isSeen ? Hit::touched : Hit::transparent;
  for (const auto& child : node.children | std::views::reverse) {
    hit = std::max(hit, collect(*child, local, isSeen, hearers));
  }
  if (hit == Hit::transparent && node.isHitTestable) hit = Hit::touched;
  const bool hears = hit == Hit::touched && (isSeen || node.isHitTestable);
  // Added after its children, so a parent hears after them. The shared pointer keeps the node
  // alive even if an earlier listener drops it.
  if (hears && (node.onTouch || node.onTap)) hearers.push_back({node.shared_from_this(), node.onTap});
  return hit;
}

bool consumes(const NodeState& node, const Touch& touch) {
  const std::shared_ptr<TouchListener> listener = node.onTouch;
  return listener && (*listener)(touch);
}

void tap(const std::vector<Hearer>& hearers, Point at) {
  for (const auto& [node, listener] : hearers) {
    if (!listener) continue;
    // What the touch has just taken away still shields what lay beneath it.
    if (node->isRemoved) return;
    // A tap listener that was replaced or cleared since the list was made is skipped, and the next
    // node gets its chance.
    if (node->onTap == listener && (*listener)(at)) return;
  }
}

}  // namespace

void TouchDispatch::dispatch(NodeState& top, TouchPhase phase, Point at) {
  if (phase == TouchPhase::began) {
    // Re-enters `dispatch` and returns at once if no touch is in progress. It must come first,
    // while `start_` and `focus_` still belong to the old touch.
    cancel(top);
    start_ = at;
    hasStrayed_ = false;
    focus_ = {};
  }
  if (!start_) return;
  const Touch touch{phase, at, *start_};
  const bool isOver = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
  // Cleared before any listener runs, so that a listener calling `cancel` does not end the same
  // touch twice.
  if (isOver) start_.reset();
  last_ = at;
  // Once set it stays set: a touch that goes 12 away and returns is no tap. A distance of exactly
  // 10, such as 6 across and 8 down, still is.
  hasStrayed_ = hasStrayed_ || std::hypot(at.x - touch.start.x, at.y - touch.start.y) > tapSlop;
  const bool isTap = phase == TouchPhase::ended && !hasStrayed_;

  std::vector<Hearer> hearers;
  if (!focus_ || isTap) collect(top, at, true, hearers);
  // A copy, since the listener may change the focus while it runs.
  if (const Node focus = focus_) {
    consumes(*focus.state(), touch);
  } else {
    for (const Hearer& hearer : hearers) {
      if (consumes(*hearer.node, touch)) break;
    }
  }
  if (isOver) focus_ = {};
  if (isTap) tap(hearers, at);
}

}  // namespace pelloran
