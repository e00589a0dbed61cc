// A cover that swallows every touch and tap inside it, seen or not. Remove it to lift the block.
#pragma once

#include <string_view>

#include "gen/catalog/g.h"
#include "platform/display/Group.h"

namespace pelloran {

inline constexpr Point screenCentre{g::CW / 2, g::CH / 2};
inline constexpr Extent screenSize{g::CW, g::CH};
inline constexpr Rgb pureBlack{0, 0, 0};

// The default is an unseen cover of the whole screen.
struct ScreenCoverParam {
  Point at = screenCentre;
  Extent size = screenSize;
  std::optional<Rgb> color;
  std::optional<std::string_view> img;  // a picture, when there is no colour
  double alpha = 1;                     // of the colour or the picture
};

Node ScreenCover(const Group& parent, const ScreenCoverParam& param = {});
// A black cover of the whole screen.
Node dimmer(const Group& parent, double alpha);

}  // namespace pelloran
