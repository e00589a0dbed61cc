// The layers of the stage that nobody drives: the ground under every screen, the ripple of a touch
// and the bars around the content area.
#pragma once

#include "gen/widget/ornaments.h"

namespace pelloran {

Image baseBackground(const Group& parent);
// Drops a ring wherever a touch begins, and lets the touch go on.
Group MotionRect(const Group& parent, const ViewMaskCircle& ring);
// Masks what is drawn beyond the content area, and swallows the touches there.
Group Pillar(const Group& parent, Rgb colour = {0, 0, 0});

}  // namespace pelloran
