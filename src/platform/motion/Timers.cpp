/*
 * Fires callbacks on game time. Each state has its own stopwatch and a due time on it; `update`
 * gathers what is due, fires it, runs the frame callbacks and then sweeps out what is over.
 * Handles only mark or pause a state, so nothing leaves the lists while callbacks run.
 */
#include "platform/motion/Timers.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/Sweep.h"

namespace pelloran {

struct TimerState {
  Node owner;
  Stopwatch age;
  double period;
  int times;
  Callback callback;
  // Must stay declared after `period`, which it reads.
  double due = period;  // on `age`
  bool hasEnded = false;

  bool isOver() const { return hasEnded || !owner; }
  bool isRunning() const { return !isOver() && !age.isPaused(); }

  void fire() {
    // Counted from the last due time, not from now, so lateness does not add up: a period of 50
    // fires at 66.7 and is next due at 100.
    due += period;
    // Settled before the callback, so during its last run the handle already reads false.
    if (times != forEver && --times <= 0) hasEnded = true;
    if (callback) callback();
  }
};

Timer::operator bool() const {
  const auto timer = state_.lock();
  return timer && !timer->isOver();
}

void Timer::pause() const {
  if (*this) state_.lock()->age.pause();
}

void Timer::resume() const {
  if (*this) state_.lock()->age.resume();
}

void Timer::cancel() const {
  if (*this) state_.lock()->hasEnded = true;
}

Timer Timers::every(Node owner, double period, Callback callback, int times) {
  // A negative period becomes 0, which is due on every update.
  timers_.push_back(std::make_shared<TimerState>(std::move(owner), Stopwatch(clock_), std::max(0.0, period),
                                                 times, std::move(callback)));
  return Timer(timers_.back());
}

Timer Timers::eachFrame(Node owner, Callback callback) {
  frameCallbacks_.push_back(
      std::make_shared<TimerState>(std::move(owner), Stopwatch(clock_), 0, forEver, std::move(callback)));
  return Timer(frameCallbacks_.back());
}

void Timers::update() {
  struct Due {
    TimerState* timer;
    double overdue;  // in whole microseconds, so that equal times compare equal
  };
  std::vector<Due> due;
  for (const auto& timer : timers_) {
    const double age = timer->age.elapsed();
    if (timer->isRunning() && hasReached(age, timer->due)) {
      due.push_back({timer.get(), std::round((age - timer->due) * 1000)});
    }
  }
  std::ranges::stable_sort(due, std::greater{}, &Due::overdue);
  for (const Due& entry : due) {
    // Asked again, because a callback before it may have cancelled or paused this one.
    if (entry.timer->isRunning()) entry.timer->fire();
  }
  // The count is taken after the timers have fired, so frame callbacks they made run in this
  // update, while those made in this loop wait for the next.
  for (size_t i = 0, count = frameCallbacks_.size(); i < count; ++i) {
    if (frameCallbacks_[i]->isRunning()) frameCallbacks_[i]->fire();
  }
  sweep(timers_);
  sweep(frameCallbacks_);
}

}  // namespace pelloran
