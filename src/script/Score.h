// The plate that counts the battles fought so far, won or lost.
#pragma once

#include "platform/display/Group.h"

namespace pelloran {

struct Cont;

// `at` is its top left corner.
Group Score(const Group& parent, Point at, const Cont& cont);

}  // namespace pelloran
