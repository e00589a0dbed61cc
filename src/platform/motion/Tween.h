// A node's properties moving to new values over time:
//
//   card.to({.y = 40, .alpha = 1, .time = 200, .easing = Easing::outExpo, .onComplete = unlock});
//
// Tweens run in the order they were made and never replace each other; of several that write one
// property the last wins. Removing the node ends its tweens without running any callback.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/motion/Easing.h"

namespace pelloran {

using Callback = std::function<void()>;

// For `iterations` of a tween, `times` of a timer and `loopCount` of a sequence.
inline constexpr int forEver = 0;

struct TweenParam {
  // Absolute targets. The start values are read when the delay ends, after `onStart`.
  std::optional<double> x, y;
  std::optional<double> scale;  // both axes
  std::optional<double> xScale, yScale, rotation, alpha, width, height;

  double time = 500;   // ms for one run; 0 or less completes, but never inside the call that made it
  double delay = 0;    // ms
  int iterations = 1;  // each run restarts from the start values; the callbacks fire once
  Easing easing = Easing::linear;
  std::string tag;  // see Tweens::pause, resume and cancel
  Callback onStart, onComplete, onCancel;
};

struct TweenState;

// A handle to a tween. Dropping it leaves the tween running; every call is harmless once it is over.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // True until it completes, is cancelled or loses its node.
  explicit operator bool() const;
  void pause() const;
  void resume() const;
  // Leaves the values where they are, skips `onComplete` and runs `onCancel` at once.
  void cancel() const;

 private:
  std::weak_ptr<TweenState> state_;
};

}  // namespace pelloran
