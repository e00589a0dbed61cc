// The display list and everything that moves it: tweens, timers, sprites, particles and physics.
#pragma once

#include <memory>
#include <span>

#include "platform/display/Group.h"
#include "platform/motion/Clock.h"
#include "platform/motion/Tweens.h"

namespace pelloran {

class Files;
struct StageState;

class Stage {
 public:
  Stage(const Files& files, Extent size);
  ~Stage();

  // The content area. Nothing outside it is drawn.
  Extent size() const { return size_; }
  Point centre() const { return {size_.width / 2, size_.height / 2}; }
  // The game's own layer.
  Group root() const { return root_; }
  // Above it: web views, text fields and alerts.
  Group nativeLayer() const { return nativeLayer_; }
  // Never drawn nor touched: for nodes that are built before it is known where they go.
  Group offstage() const { return offstage_; }
  const Clock& clock() const { return clock_; }
  Tweens& tweens() { return tweens_; }
  // Sheets that the renderer should load a little at a time from now on, so that no later frame has to
  // wait for one. The list must outlive the stage.
  void loadAhead(std::span<const ImageSheet* const> sheets) const;

  // For the platform's own use: the parts of a tick, in order.
  void advanceClock(int periods) { clock_.advance(periods); }
  void touch(TouchPhase phase, Point at);
  void cancelTouch();
  void update();
  Group top() const { return top_; }
  StageState& state() const { return *state_; }

 private:
  Extent size_;
  Clock clock_;
  Tweens tweens_;
  std::unique_ptr<StageState> state_;
  Group top_, root_, nativeLayer_, offstage_;
};

}  // namespace pelloran
