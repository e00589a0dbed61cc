// The rare-enemy swap: before a battle, each enemy of one type may turn into a treasure enemy.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "questParam/LuckCoeff.h"

namespace pelloran {

// Enemy types, in spawn order.
using Wave = std::vector<std::string_view>;
using Waves = std::vector<Wave>;

struct ChangeWave {
  // A still rarer enemy that now and then comes in place of the replacement.
  struct Jackpot {
    std::string_view charaType;
    int oneIn;
  };

  std::string_view target;
  int rate;  // per mille, before luck
  std::string_view replacement = "e_kinko";
  std::optional<Jackpot> jackpot = Jackpot{"e_kinkoYellow", 4};

  // The waves to play: the same shape, with each target swapped or not by its own draw.
  Waves operator()(Waves waves, LuckCoeff luck, Random& random) const;
};

}  // namespace pelloran
