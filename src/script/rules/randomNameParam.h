// The given names that new fighters are born with. The first three boys are the starting fighters.
#pragma once

#include <span>
#include <string_view>

#include "defenseGameParam/allyAssetParam.h"

namespace pelloran::rules {

std::span<const std::string_view> randomNameParam(Sex sex);

}  // namespace pelloran::rules
