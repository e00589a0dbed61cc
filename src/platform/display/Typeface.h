// The game's regular and bold fonts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pelloran {

class Files;

// The ink of one character, a byte to a pixel.
struct GlyphMask {
  int left = 0, top = 0;  // of its corner, from the pen on the baseline
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

class Typeface {
 public:
  explicit Typeface(const Files& files);
  ~Typeface();

  // How far the pen moves, in sizes. It is the same at every resolution, and so are line breaks.
  double advance(char32_t character, bool bold);
  GlyphMask rasterise(char32_t character, bool bold, double pixelSize);
  // Whether both weights have the character; without it, a text shows an empty box in its place.
  bool provides(char32_t character);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace pelloran
