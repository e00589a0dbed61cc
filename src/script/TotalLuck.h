// The badge of a deck's total luck: a clover, a times sign and the number.
#pragma once

#include "platform/display/Group.h"

namespace pelloran {

// `at` is its top left corner.
Group TotalLuck(const Group& parent, int luck, Point at, Rgb colour);

}  // namespace pelloran
