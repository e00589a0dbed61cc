// The row of icons that shows what has been picked for buying, selling or combining, each with its
// price or its luck across its lower edge.
#pragma once

#include <span>

#include "gen/widget/icons.h"

namespace pelloran {

struct PickCell {
  IconMaker icon = CharaIcon;
  std::string_view type;
  std::string_view plate;  // a 42 by 12 frame of the `gen` sheet
  int value = 0;
};

// `firstAt` is the centre of the first icon. The others follow 42 units apart.
Group pickStrip(const Group& parent, Point firstAt, std::span<const PickCell> cells);

}  // namespace pelloran
