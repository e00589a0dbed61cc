// Game time. It advances in exact thirtieths of a second and stands still while the app is suspended.
#pragma once

#include <cstdint>

namespace pelloran {

inline constexpr int framesPerSecond = 30;

constexpr double toMilliseconds(std::int64_t periods) {
  return static_cast<double>(periods) * 1000 / framesPerSecond;
}

// Thirtieths are not exact in binary, so a deadline is met with a hair to spare.
constexpr bool hasReached(double elapsedMs, double deadlineMs) { return elapsedMs >= deadlineMs - 1e-6; }

class Clock {
 public:
  // Milliseconds since launch.
  double now() const { return toMilliseconds(periods_); }
  std::int64_t periods() const { return periods_; }
  // The time between this tick and the one before.
  double frameTime() const { return toMilliseconds(lastStep_); }
  // Exactly 30 for a frame on time, 15 for one that took two periods, and so on.
  double frameRate() const { return static_cast<double>(framesPerSecond) / lastStep_; }

  void advance(int periods) {
    periods_ += periods;
    lastStep_ = periods;
  }

 private:
  std::int64_t periods_ = 0;
  int lastStep_ = 1;
};

// Game time since it was made, less the time it spent paused.
class Stopwatch {
 public:
  explicit Stopwatch(const Clock& clock) : clock_(&clock), start_(clock.periods()) {}

  double elapsed() const { return toMilliseconds((isPaused_ ? pausedAt_ : clock_->periods()) - start_); }
  bool isPaused() const { return isPaused_; }

  void pause() {
    if (!isPaused_) pausedAt_ = clock_->periods();
    isPaused_ = true;
  }
  void resume() {
    if (isPaused_) start_ += clock_->periods() - pausedAt_;
    isPaused_ = false;
  }

 private:
  const Clock* clock_;
  std::int64_t start_;
  std::int64_t pausedAt_ = 0;
  bool isPaused_ = false;
};

}  // namespace pelloran
