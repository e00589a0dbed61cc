// The banner that announces a wave. It slides in from the right, rests, slides out and is gone.
#pragma once

#include "platform/display/Group.h"

namespace pelloran {

void WaveView(const Group& parent, int waveNum, int waveCount, Rgb numberColour);

}  // namespace pelloran
