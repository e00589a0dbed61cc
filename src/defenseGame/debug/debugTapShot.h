// A developer's thunderbolt: a tap in the sky drops a shot that fells whatever it hits, for one side or
// the other by chance. No battle installs it.
#pragma once

#include "platform/display/Pictures.h"

namespace pelloran {

class Level;

// Gives the area that takes the taps; removing it ends the aid.
Shape debugTapShot(Level& level);

}  // namespace pelloran
