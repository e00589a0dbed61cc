// The strip that sums up a stage before it is played: its fee, the money its enemies carry, its
// fighter limit, the number of its enemies and its weather.
#pragma once

#include "platform/display/Group.h"

namespace pelloran {

struct QuestParam;

// It hangs to the left of `topRight`, 256 by 39.
Group WeatherAllyLimit(const Group& parent, const QuestParam& quest, Point topRight);

}  // namespace pelloran
