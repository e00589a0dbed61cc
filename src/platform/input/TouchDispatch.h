// Carries the pointer's touches and taps to the nodes under it, by the rules in Touch.h.
#pragma once

#include <optional>

#include "platform/display/Node.h"

namespace pelloran {

class TouchDispatch {
 public:
  void dispatch(NodeState& top, TouchPhase phase, Point at);
  // Ends the touch in progress, if any, with `cancelled`. The rest of it goes nowhere.
  void cancel(NodeState& top) { dispatch(top, TouchPhase::cancelled, last_); }

  const Node& focus() const { return focus_; }
  void setFocus(Node node) { focus_ = std::move(node); }

 private:
  std::optional<Point> start_;  // absent while nothing touches the screen
  Point last_;
  bool hasStrayed_ = false;
  Node focus_;
};

}  // namespace pelloran
