// The lower half of the battlefield: the textured ground and whatever stands along its horizon.
#pragma once

#include "platform/display/Group.h"

namespace pelloran {

struct Scenery;

Group EarthGround(const Group& worldGrp, const Scenery& scenery, double gameWidth);

}  // namespace pelloran
