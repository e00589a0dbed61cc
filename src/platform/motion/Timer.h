// A callback that waits for its time. It is made by, and ends with, the node that owns it:
// see `after`, `every` and `eachFrame` of Node.
#pragma once

#include <memory>

namespace pelloran {

struct TimerState;

// Dropping the handle leaves the timer running; every call is harmless once it is over.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

  // True while it has yet to fire.
  explicit operator bool() const;
  void pause() const;
  void resume() const;
  void cancel() const;

 private:
  std::weak_ptr<TimerState> state_;
};

}  // namespace pelloran
