// Where each character of a text goes, by the rules of Japanese line breaking.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace pelloran {

class Typeface;
struct TextStyle;

struct TextLayout {
  struct Glyph {
    char32_t character;
    Point pen;  // on the baseline, from the box's top left
  };

  std::vector<Glyph> glyphs;
  double size = 0;  // the style's, or less after shrinking to fit
  Extent box;
  Bounds written;  // what the lines take, from the box's top left
  bool fits = true;
};

TextLayout layOut(std::string_view text, const TextStyle& style, Typeface& typeface);

}  // namespace pelloran
