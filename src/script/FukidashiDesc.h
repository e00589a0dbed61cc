// Help that rises over a dimmed screen and goes at a tap: a bubble about a type of fighter, or a
// screen's help pictures, one after the other.
#pragma once

#include <string>
#include <variant>

#include "gen/catalog/Sounds.h"
#include "platform/display/Group.h"

namespace pelloran {

enum class HelpPicture {
  charaInfo,    // a fighter's details
  battle,       // before the first battle
  bonusBattle,  // the same, when it is a bonus stage
  queen,        // the fortress screen
  equip_comp,   // the fighter list
};

struct CharaDescription {
  std::string charaType;
};

using Help = std::variant<HelpPicture, CharaDescription>;

namespace FukidashiDesc {

// `onClosed` runs once it has gone.
Group start(Sounds& sounds, const Group& parent, const Help& help, Callback onClosed);

}  // namespace FukidashiDesc
}  // namespace pelloran
