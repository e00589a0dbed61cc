#include "platform/display/TextLayout.h"

#include <algorithm>
#include <cstdint>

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

// A light reading of Japanese by the kind of each character, enough to tell the phrases of a text apart.
enum class Kind : std::uint8_t { kanji, hiragana, katakana, word, space, opening, closing, other };

constexpr std::u32string_view closing = U"、。，．・：；？！…‥）」』】〕］｝〉》”’,.:;?!)]}";
// Hiragana that end a phrase when a word follows, as in "技を|獲得". Other lone hiragana between kanji are
// mostly part of one word, as in "切れ目" or "受け止める".
constexpr std::u32string_view particles = U"をのがにはへでともや";
// In a long run of hiragana a phrase often ends after these, as in "しまいますが|よろしい".
constexpr std::u32string_view runParticles = U"がをはへにでて";

Kind kindOf(char32_t c) {
  if (c == ' ' || c == U'\u3000') return Kind::space;
  if (isAmong(neverLast, c)) return Kind::opening;
  if (isAmong(closing, c)) return Kind::closing;
  if (c >= U'\u3041' && c <= U'\u309f') return Kind::hiragana;
  if ((c >= U'\u30a0' && c <= U'\u30ff') || (c >= U'\u31f0' && c <= U'\u31ff') ||
      (c >= U'\uff66' && c <= U'\uff9f'))
    return Kind::katakana;
  if ((c >= U'\u4e00' && c <= U'\u9fff') || (c >= U'\u3400' && c <= U'\u4dbf') ||
      (c >= U'\uf900' && c <= U'\ufaff') || c == U'々' || c == U'〆')
    return Kind::kanji;
  if (isInWord(c) || (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ'))
    return Kind::word;
  return Kind::other;
}

// How good a place it is to end a line, from none to a break between phrases.
enum Break : std::uint8_t {
  none,
  withinWord,    // between any two characters that the rules of breaking allow apart
  withinPhrase,  // between two words of one phrase
  betweenPhrases,
};

bool isHiragana(const std::u32string& text, size_t i) { return kindOf(text[i]) == Kind::hiragana; }

// Before text[i], for 0 < i < size.
Break breakBefore(const std::u32string& text, size_t i) {
  const char32_t before = text[i - 1], after = text[i];
  if (before == '\n' || after == '\n' || !mayBreak(before, after)) return none;
  const Kind was = kindOf(before), is = kindOf(after);
  if (was == Kind::space || is == Kind::space || was == Kind::closing || is == Kind::opening) {
    return betweenPhrases;
  }
  if (was == Kind::hiragana && is == Kind::hiragana) {
    // Not before a second particle or inside "です" and "はず".
    const bool isParticle = isAmong(runParticles, before) && !isAmong(U"んはもずす", after) &&
                            !(before == U'で' && after == U'し');
    return isParticle ? withinPhrase : withinWord;
  }
  if (was == Kind::hiragana && (is == Kind::kanji || is == Kind::katakana || is == Kind::word)) {
    const bool followsHiragana = i >= 2 && isHiragana(text, i - 2);
    const bool followsKanji = i >= 2 && kindOf(text[i - 2]) == Kind::kanji;
    // "お" and "ご" in front of a word belong to it, as in "お金" and "をご覧".
    const bool isPrefix =
        (before == U'お' || before == U'ご') && (!followsHiragana || isAmong(particles, text[i - 2]));
    const bool isOkurigana = followsKanji && is == Kind::kanji && !isAmong(particles, before);
    return isPrefix || isOkurigana ? withinWord : betweenPhrases;
  }
  const auto isKanjiOrKatakana = [](Kind kind) { return kind == Kind::kanji || kind == Kind::katakana; };
  return was != is && isKanjiOrKatakana(was) && isKanjiOrKatakana(is) ? withinPhrase : withinWord;
}

enum Place : std::uint8_t { poor, fair, good };

// Where a line may end: between phrases, or inside one that is wider than a line by itself, between its
// words and, in a word that is wider still, between its characters. Other breaks between words are fair,
// for a line that would otherwise be left short.
std::vector<Place> placesToBreak(const std::u32string& text, const std::vector<double>& advances,
                                 double room) {
  const size_t n = text.size();
  std::vector<Break> kinds(n + 1, none);
  for (size_t i = 1; i < n; ++i) kinds[i] = breakBefore(text, i);
  std::vector<double> upTo(n + 1, 0);  // the width of the first i characters
  for (size_t i = 0; i < n; ++i) upTo[i + 1] = upTo[i] + advances[i];

  std::vector<Place> places(n + 1, poor);
  for (size_t i = 1; i < n; ++i) {
    if (kinds[i] == betweenPhrases) places[i] = good;
    if (kinds[i] == withinPhrase) places[i] = fair;
  }
  for (const Break kind : {withinPhrase, withinWord}) {
    // Each stretch between breaks better than this kind, if it is too wide for a line.
    for (size_t begin = 0; begin < n;) {
      size_t end = begin + 1;
      while (end < n && kinds[end] <= kind && text[end - 1] != '\n') ++end;
      if (upTo[end] - upTo[begin] > room + slack) {
        for (size_t i = begin + 1; i < end; ++i) {
          if (kinds[i] == kind) places[i] = good;
        }
      }
      begin = end;
    }
  }
  return places;
}

std::vector<Line> breakLines(const std::u32string& text, const std::vector<double>& advances, double room) {
  const std::vector<Place> places = placesToBreak(text, advances, room);
  std::vector<Line> lines;
  Line line{0, 0, 0};
  Line upToGood = line, upToFair = line, upToAny = line;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\n') {
      lines.push_back(line);
      ++i;
    } else {
      const bool isFirst = i == line.begin;
      if (!isFirst && places[i] == good) upToGood = upToFair = line;
      if (!isFirst && places[i] == fair) upToFair = line;
      if (!isFirst && mayBreak(text[i - 1], text[i])) upToAny = line;
      if (isFirst || line.width + advances[i] <= room + slack) {
        line.width += advances[i];
        line.end = ++i;
        continue;
      }
      const auto isEmpty = [](const Line& part) { return part.end == part.begin; };
      // A line less than half full may end between two words of a phrase instead; and when no good
      // place fits, any place is better than running over.
      const Line& upToBreak = !isEmpty(upToGood) && upToGood.width >= room / 2 ? upToGood
                              : !isEmpty(upToFair)                             ? upToFair
                              : !isEmpty(upToGood)                             ? upToGood
                                                                               : upToAny;
      lines.push_back(isEmpty(upToBreak) ? line : upToBreak);
      i = lines.back().end;
      // The space a line breaks at is swallowed; when it ends the text, no line is left to start.
      if (text[i] == ' ' && ++i == text.size()) return lines;
    }
    upToGood = upToFair = upToAny = line = {i, i, 0};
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
