// The battles outside the campaign: the bonus stages, the practice modes and the debug quest.
#pragma once

#include <vector>

#include "questParam/QuestParam.h"

namespace pelloran {

std::vector<QuestParam> specialQuests();

}  // namespace pelloran
