// All the running tweens of a stage, reached by their tags.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/motion/Tween.h"

namespace pelloran {

class Clock;
struct NodeState;

class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  // By exact tag, reaching tweens that are still in their delay. An empty tag names none.
  void pause(std::string_view tag);
  void resume(std::string_view tag);
  void cancel(std::string_view tag);

 private:
  friend class Node;
  friend class Stage;

  Tween start(std::shared_ptr<NodeState> target, TweenParam param);
  Tween startFrom(std::shared_ptr<NodeState> target, TweenParam param);
  std::vector<Tween> tagged(std::string_view tag) const;
  std::vector<Tween> on(const NodeState* target) const;
  void update();

  const Clock& clock_;
  std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace pelloran
