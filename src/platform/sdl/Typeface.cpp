/*
 * Measures and rasterises single characters with SDL_ttf, in a regular and a bold weight. Each
 * weight opens its file up to twice, when first needed: once at a large fixed size without
 * hinting, to measure, and once to draw, resized as requests come. Advances are kept as fractions
 * of the font size, so one measurement serves every size. Measuring, the test for a glyph and
 * drawing all pass the character through `drawable`, so they agree on what is shown.
 */
#include "platform/display/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/native/Files.h"
#include "platform/sdl/Sdl.h"

namespace pelloran {
namespace {

using SdlFont = SdlOwner<TTF_Font, TTF_CloseFont>;

constexpr int referenceSize = 1000;  // pixels: so large that whole-pixel advances are exact
// SDL takes whole points; at this resolution a point is a quarter of a pixel.
constexpr int quarterPixelDpi = 18;

struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

// An input method readily types full-width letters and signs, most of which the font lacks.
char32_t drawable(TTF_Font* font, char32_t character) {
  // Full-width signs run parallel to ASCII, so a lacking one is shifted down: U+FF21, the wide A,
  // becomes 0x21 + 0x20 = 0x41, the plain A. The wide tilde becomes the Japanese wave dash
  // instead.
  if (character < U'！' || character > U'～' || TTF_GlyphIsProvided32(font, character)) return character;
  return character == U'～' ? U'〜' : character - U'！' + U'!';
}

// Cuts the blank rows and columns from around the ink.
GlyphMask trim(const SDL_Surface& surface, int left, int top) {
  // SDL_ttf's blended surfaces are ARGB, with alpha in the top byte of each 32-bit pixel. Rows are
  // found by the pitch, as they may be padded.
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  // The box starts inside out, and its right and bottom ends are exclusive: ink in column 3 alone
  // gives x0 = 3, x1 = 4 and a width of 1.
  int x0 = surface.w, y0 = surface.h, x1 = 0, y1 = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
    }
  }
  // Without ink, as for a space, x1 is still 0 and the mask is empty.
  if (x1 <= x0) return {};
  GlyphMask mask{left + x0, top + y0, x1 - x0, y1 - y0};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) mask.coverage.push_back(alphaAt(x, y));
  }
  return mask;
}

}  // namespace

struct Typeface::Fonts {
  struct Weight {
    const char* path;
    SdlFont measuring, drawing;
    int drawingSize = 0;
    // By the character asked for, before `drawable` replaces it; the value is a fraction of the
    // font size.
    std::unordered_map<char32_t, double> advances;
  };

  // SDL_ttf opens fonts at 72 dots an inch, where a point is a pixel, so `referenceSize` really is
  // in pixels.
  SdlFont open(const Weight& weight, int hinting) const {
    SdlFont font(TTF_OpenFont(files.resourcePath(weight.path).value_or("").c_str(), referenceSize));
    if (!font) throw SdlError(std::string("cannot read the font ") + weight.path);
    TTF_SetFontHinting(font.get(), hinting);
    return font;
  }

  const Files& files;
  // Declared before the weights, so that SDL_ttf starts before a font is opened and quits after
  // the last is closed.
  Library library;
  std::array<Weight, 2> weights{{{"font/regular.otf"}, {"font/bold.otf"}}};
};

Typeface::Typeface(const Files& files) : fonts_(new Fonts{files}) {}
// Defined here, where `Fonts` is a complete type.
Typeface::~Typeface() = default;

double Typeface::advance(char32_t character, bool bold) {
  // false picks the regular weight, true the bold one.
  Fonts::Weight& weight = fonts_->weights[bold];
  const auto [entry, isNew] = weight.advances.try_emplace(character, 1);
  if (isNew) {
    if (!weight.measuring) weight.measuring = fonts_->open(weight, TTF_HINTING_NONE);
    character = drawable(weight.measuring.get(), character);
    // If the metrics cannot be had, this leaves an advance of one whole font size. An advance of
    // 500 pixels is kept as 0.5, which makes 12 pixels at size 24.
    int pixels = referenceSize;
    TTF_GlyphMetrics32(weight.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    entry->second = static_cast<double>(pixels) / referenceSize;
  }
  return entry->second;
}

// Both weights must have the character, or the plain sign that stands in for it.
bool Typeface::provides(char32_t character) {
  return std::ranges::all_of(fonts_->weights, [&](Fonts::Weight& weight) {
    if (!weight.measuring) weight.measuring = fonts_->open(weight, TTF_HINTING_NONE);
    TTF_Font* font = weight.measuring.get();
    return TTF_GlyphIsProvided32(font, drawable(font, character)) != 0;
  });
}

GlyphMask Typeface::rasterise(char32_t character, bool bold, double pixelSize) {
  Fonts::Weight& weight = fonts_->weights[bold];
  if (!weight.drawing) weight.drawing = fonts_->open(weight, TTF_HINTING_LIGHT);
  TTF_Font* font = weight.drawing.get();
  // In quarter pixels: 13.3 becomes 53 points, drawn at 13.25 pixels. The least is 4, one pixel.
  const int size = std::max(4, static_cast<int>(std::lround(pixelSize * 4)));
  // The font is resized only when the size changes. `drawingSize` starts at 0, below the least
  // size, so the first call always sets it.
  if (std::exchange(weight.drawingSize, size) != size) {
    TTF_SetFontSizeDPI(font, size, quarterPixelDpi, quarterPixelDpi);
  }
  character = drawable(font, character);
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  // White, because only the alpha is used; the colour comes later.
  const SdlSurface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  if (!surface) return {};
  // Places the surface relative to the pen on the baseline, with y downwards. A glyph that reaches
  // left of the pen or above the ascent enlarges the surface: minX of -2 puts its left edge at -2,
  // and an ascent of 20 with maxY of 23 its top at -23.
  return trim(*surface, std::min(minX, 0), -std::max(TTF_FontAscent(font), maxY));
}

}  // namespace pelloran
