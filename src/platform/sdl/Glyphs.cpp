/*
 * Makes each glyph once: the typeface's mask is spread, turned into white pixels, packed in the
 * atlas and remembered under its key. The white is tinted when it is drawn, so colour is no part
 * of the key.
 */
#include "platform/sdl/Glyphs.h"

#include <algorithm>
#include <cmath>

namespace pelloran {
namespace {

constexpr int pageSize = 1024, mostPages = 4;
constexpr double rimShare = 0.11;  // of the size

// Spreads the ink by `radius` pixels, and leaves a clear edge for smooth filtering.
GlyphMask spread(const GlyphMask& mask, double radius) {
  const int reach = static_cast<int>(std::ceil(radius)), margin = reach + 1;
  GlyphMask wide{mask.left - margin, mask.top - margin, mask.width + 2 * margin, mask.height + 2 * margin};
  wide.coverage.resize(static_cast<size_t>(wide.width) * wide.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full weight up to the radius, then fading over one pixel: with a radius of 1.5, ink two
      // pixels away counts 128 of 256. A radius of 0 copies the mask.
      const int weight = static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
      for (int y = 0; weight > 0 && y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
          std::uint8_t& ink = wide.coverage[(y + margin + dy) * wide.width + x + margin + dx];
          ink = std::max(ink, static_cast<std::uint8_t>(mask.coverage[y * mask.width + x] * weight / 256));
        }
      }
    }
  }
  return wide;
}

}  // namespace

Glyphs::Glyphs(SDL_Renderer* renderer) : atlas_(renderer, pageSize, pageSize) {}

const Glyphs::Glyph& Glyphs::of(Typeface& typeface, char32_t character, bool bold, double pixelSize,
                                bool isRim) {
  // Sizes share an entry when they round to the same quarter pixel: 20 and 20.1 both give 80.
  const auto [entry, isNew] = glyphs_.try_emplace({std::lround(pixelSize * 4), character, bold, isRim});
  if (isNew) {
    const GlyphMask mask = spread(typeface.rasterise(character, bold, pixelSize),
                                  isRim ? std::max(1.0, pixelSize * rimShare) : 0);
    std::vector<Uint32> white(mask.coverage.begin(), mask.coverage.end());
    // Coverage 0x80 becomes 0x80808080, white premultiplied by its alpha.
    for (Uint32& pixel : white) pixel *= 0x01010101;
    entry->second = {
        atlas_.add({white.data(), mask.width, mask.height, mask.width}),
        {1.0 * mask.left, 1.0 * mask.top, 1.0 * (mask.left + mask.width), 1.0 * (mask.top + mask.height)}};
  }
  return entry->second;
}

void Glyphs::freeIfCrowded() {
  if (atlas_.pageCount() <= mostPages) return;
  // Both go together, since the remembered regions point into the atlas's pages.
  glyphs_.clear();
  atlas_.clear();
}

}  // namespace pelloran
