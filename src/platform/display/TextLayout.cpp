#include "platform/display/TextLayout.h"

#include <algorithm>

#include "platform/Utf8.h"
#include "platform/display/Pictures.h"
#include "platform/display/Typeface.h"

namespace pelloran {
namespace {

constexpr std::u32string_view neverFirst =
    U"、。，．・：；？！ー～〜…‥）」』】〕］｝〉》”’々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ％♪,.:;?!)]"
    U"}%";
constexpr std::u32string_view neverLast = U"（「『【〔［｛〈《“‘([{";
constexpr double baselineBelowCentre = 0.38;  // in sizes: the middle of a kanji's square
constexpr double smallestSize = 4, shrinkStep = 0.25;
constexpr double slack = 1e-6;

struct Line {
  size_t begin, end;
  double width;  // in sizes
};

bool isAmong(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool isInWord(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool mayBreak(char32_t before, char32_t after) {
  return !isAmong(neverFirst, after) && !isAmong(neverLast, before) && !(isInWord(before) && isInWord(after));
}

std::vector<Line> breakLines(const std::u32string& text, const std::vector<double>& advances, double room) {
  std::vector<Line> lines;
  Line line{0, 0, 0};
  Line upToBreak = line;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      lines.push_back(line);
      ++i;
    } else {
      const bool isFirst = i == line.begin;
      if (!isFirst && mayBreak(text[i - 1], text[i])) upToBreak = line;
      if (isFirst || line.width + advances[i] <= room + slack) {
        line.width += advances[i];
        line.end = ++i;
        continue;
      }
      lines.push_back(upToBreak.end > upToBreak.begin ? upToBreak : line);
      i = lines.back().end;
      if (text[i] == ' ') ++i;
    }
    upToBreak = line = {i, i, 0};
  }
  lines.push_back(line);
  return lines;
}

TextLayout layOutAt(double size, const std::u32string& text, const std::vector<double>& advances,
                    const TextStyle& style) {
  constexpr double unbounded = 1e9;
  const std::vector<Line> lines = breakLines(text, advances, style.width.value_or(unbounded) / size);
  const double pitch = size * style.lineHeight;
  const Extent taken{std::ranges::max(lines, {}, &Line::width).width * size,
                     pitch * static_cast<double>(lines.size())};
  const double share = style.align == Align::left ? 0 : style.align == Align::centre ? 0.5 : 1;

  TextLayout layout{.size = size,
                    .box = {style.width.value_or(taken.width), style.height.value_or(taken.height)}};
  const double left = (layout.box.width - taken.width) * share;
  layout.written = {left, 0, left + taken.width, taken.height};
  // The space beneath the last line may be cut off without harm.
  const double inkHeight = taken.height - (pitch - size) / 2;
  layout.fits =
      taken.width <= layout.box.width + slack && (!style.height || inkHeight <= *style.height + slack);

  double baseline = pitch / 2 + size * baselineBelowCentre;
  for (const Line& line : lines) {
    double x = (layout.box.width - line.width * size) * share;
    for (size_t i = line.begin; i < line.end; ++i) {
      if (text[i] > ' ') layout.glyphs.push_back({text[i], {x, baseline}});
      x += advances[i] * size;
    }
    baseline += pitch;
  }
  return layout;
}

}  // namespace

TextLayout layOut(std::string_view text, const TextStyle& style, Typeface& typeface) {
  const std::u32string characters = decodeUtf8(text);
  std::vector<double> advances;
  for (char32_t c : characters) advances.push_back(c < ' ' ? 0 : typeface.advance(c, style.bold));

  // Without a height, to fit is to need no more lines than the text was written with.
  TextStyle bounded = style;
  const auto writtenLines = static_cast<double>(std::ranges::count(characters, U'\n') + 1);
  for (double size = style.size;; size -= shrinkStep) {
    if (style.shrinkToFit && !style.height) bounded.height = size * style.lineHeight * writtenLines;
    TextLayout layout = layOutAt(size, characters, advances, bounded);
    if (layout.fits || !style.shrinkToFit || size <= smallestSize) return layout;
  }
}

}  // namespace pelloran
