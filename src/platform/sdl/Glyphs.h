// Characters rasterised at the size they have on the screen, kept in an atlas of their own.
#pragma once

#include <map>
#include <tuple>

#include "platform/display/Typeface.h"
#include "platform/sdl/Atlas.h"

namespace pelloran {

class Glyphs {
 public:
  struct Glyph {
    Region region;
    Bounds box;  // in pixels, from the pen
  };

  explicit Glyphs(SDL_Renderer* renderer);

  // `isRim` gives the character thickened, to lie beneath it as its outline.
  const Glyph& of(Typeface& typeface, char32_t character, bool bold, double pixelSize, bool isRim);
  // Between frames: starts afresh once resizing or much reading has filled the atlas.
  void freeIfCrowded();
  double bytes() const { return atlas_.bytes(); }

 private:
  Atlas atlas_;
  std::map<std::tuple<long, char32_t, bool, bool>, Glyph> glyphs_;
};

}  // namespace pelloran
