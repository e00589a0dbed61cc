// Small decorations: the arrows that say "swipe me", the bursting ring and the tiled fills.
#pragma once

#include <string_view>

#include "platform/display/Group.h"

namespace pelloran {

// Spans the screen's width.
Sprite SlideArrowSprite(const Group& parent, Point at);

// A kind of ring that grows, fades and is gone.
struct ViewMaskCircle {
  Extent size{32, 32};
  double endScale = 1;
  double startAlpha = 1;
  double endAlpha = 1;
  double time = 100;

  void burst(const Group& parent, Point at, double delay = 0) const;
};

// Tiles a rectangle with "ajiro", "shiwa", "floor_brown" or "washi". Another name changes nothing.
void setTexture(std::string_view name, const Shape& rectangle);

}  // namespace pelloran
