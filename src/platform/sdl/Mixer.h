// The sound device.
#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace pelloran {

// Null when there is none.
std::unique_ptr<AudioOutput> openMixer();

}  // namespace pelloran
