// Small decorations: the arrows that say "swipe me", the bursting ring, rims and tiled fills.
#pragma once

#include <string_view>

#include "gen/catalog/Color.h"
#include "platform/display/Group.h"

namespace pelloran {

inline constexpr Rgb gilt = Color::fromBytes(217, 169, 58);
// Of the line around every drawn figure and plate.
inline constexpr Rgb inkColour = Color::fromBytes(58, 42, 34);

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

// The slowly turning rays behind something of rarity 4, or of 5. Nothing for a commoner thing.
void addRadiation(const Group& parent, Point at, int rarity);

// Patterns a plain panel, which keeps its colour.
void addWaves(const Shape& panel);
// The patterned cloth behind a list, in the middle of the screen's width.
Shape listBand(const Group& parent, double top, Extent size, Rgb colour);

// Gives a plain panel a gilt rim, which sets it off from a dimmed screen.
void addRim(const Shape& panel);
// Gives a plain plate the ink line of the drawn ones, and with `addWeave` their wickerwork too.
void addInkLine(const Shape& plate);
void addWeave(const Shape& plate);
// Text in the middle of its box's height, made smaller if it would not fit. `style` has a width and a height.
Text fittedText(const Group& parent, std::string_view text, Point at, TextStyle style);
// One line of text, made narrower if it would be wider than `maxWidth`, and smaller too if much wider.
Text squeezedText(const Group& parent, std::string_view text, Point at, const TextStyle& style,
                  double maxWidth);

// Tiles a rectangle with "ajiro", "shiwa", "floor_brown" or "washi". Another name changes nothing.
void setTexture(std::string_view name, const Shape& rectangle);

}  // namespace pelloran
