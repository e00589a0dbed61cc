// All the timers and frame callbacks of a stage.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/Node.h"
#include "platform/motion/Clock.h"

namespace pelloran {

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  Timer every(Node owner, double period, Callback callback, int times);
  Timer eachFrame(Node owner, Callback callback);
  // Fires the timers that are due, each at most once and the longest overdue first, then the frame
  // callbacks in the order they were made.
  void update();

 private:
  const Clock& clock_;
  std::vector<std::shared_ptr<TimerState>> timers_, frameCallbacks_;
};

}  // namespace pelloran
