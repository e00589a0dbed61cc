/*
 * Draws numbers as rows of glyph pictures and page counts as rows of dots. Both types are groups
 * that hold their pictures as children. A number is rebuilt from scratch on each update, while the
 * dots are made once and then only tinted.
 */
#include "gen/widget/Imaber.h"

#include <string>

#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

constexpr std::string_view dotPicture = "img/book_carousel/carousel_1010.png";

std::string glyphName(char character) {
  switch (character) {
    case '-': return "minus";
    case '+': return "plus";
    case '.': return "d";
    case '(': return "kakko_l";
    case ')': return "kakko_r";
    case '/': return "slash";
    default: return {character};
  }
}

// How much of a number lies left of its position.
double shareOnTheLeft(Align align) { return align == Align::right ? 1 : align == Align::centre ? 0.5 : 0; }

}  // namespace

Imaber::Imaber(const Group& parent, std::int64_t val, const ImaberParam& param)
    : Imaber(parent, std::to_string(val), param) {}

Imaber::Imaber(const Group& parent, std::string_view val, const ImaberParam& param)
    : Group(parent.group(param.at)), param_(param) {
  update(val);
}

void Imaber::update(std::int64_t val) const { update(std::to_string(val)); }

void Imaber::update(std::string_view val) const {
  std::string text(val);
  // Applies to text values as well: "--" with a maximum of 50 is drawn as "--/50".
  if (param_.maxVal) text += '/' + std::to_string(*param_.maxVal);

  const ImageSheet& digits = *param_.digits;
  const Extent glyph = param_.glyph.value_or(digits["0"].displaySize());
  // Each character takes the same width, so the start is known before drawing. Five glyphs of 20
  // start at -100 when right aligned and at -50 when centred, slash and maximum included.
  double x = -shareOnTheLeft(param_.align) * glyph.width * static_cast<double>(text.size());
  removeChildren();
  for (char character : text) {
    image(digits[glyphName(character)], {x, 0},
          {.size = glyph, .anchor = Anchor::topLeft, .tint = param_.color});
    x += glyph.width;
  }
}

PageCarousel::PageCarousel(const Group& parent, Point at, int pageCount, int page) : Group(parent.group(at)) {
  for (int i = 0; i < pageCount; ++i) {
    image(dotPicture, {i * dotSide, 0}, {.size = Extent{dotSide, dotSide}, .anchor = Anchor::topLeft});
  }
  update(page);
}

void PageCarousel::update(int page) const {
  int number = 0;
  // Dots are numbered from 1 in child order, so the group must hold nothing but its dots.
  for (const Node& dot : children()) dot.setTint(++number == page ? Rgb{} : pureBlack);
}

}  // namespace pelloran
