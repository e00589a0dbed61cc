// The content area: shown in landscape, scaled to fit the screen, centred and letterboxed.
#pragma once

#include "platform/Geometry.h"

namespace pelloran::config {

inline constexpr Extent contentSize{568, 320};
inline constexpr const char* name = "pelloran";
inline constexpr const char* title = "Pelloran";
inline constexpr const char* icon = "img/icon@2x.png";

}  // namespace pelloran::config
