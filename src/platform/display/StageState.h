// The stage's inner works. Only the platform includes this.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/PictureFiles.h"
#include "platform/display/Stage.h"
#include "platform/display/Typeface.h"
#include "platform/input/TouchDispatch.h"
#include "platform/motion/Timers.h"
#include "platform/particle/Particles.h"

namespace pelloran {

struct StageState {
  StageState(const Files& files, const Clock& clock)
      : pictures(files), typeface(files), timers(clock), particles(clock) {}

  PictureFiles pictures;
  std::span<const ImageSheet* const> sheetsAhead;
  Typeface typeface;
  TouchDispatch touches;
  Timers timers;
  Particles particles;
  // One for each physics world, which owns it.
  std::vector<std::weak_ptr<Callback>> physicsSteps;
};

}  // namespace pelloran
