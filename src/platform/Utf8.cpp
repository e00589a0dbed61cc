/*
 * Walks UTF-8 by lead bytes and the continuation bytes behind them, to decode, split or shorten
 * text. A character cut short at the end of the text is handled without reading past it.
 */
#include "platform/Utf8.h"

#include <bit>

namespace pelloran {
namespace {

constexpr char32_t replacement = 0xfffd;

bool isContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading ones give the length: 0xE3 is 11100011, so 3 bytes, and the mask 0x7f >> 3 keeps
    // its low four bits.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7f >> length);
    int read = 1;
    for (; read < length && at < text.size() && isContinuation(text[at]); ++read) {
      character = character << 6 | (text[at++] & 0x3f);
    }
    // A stray continuation byte has one leading one, so its length of 1 fails here.
    const bool isValid = length == 0 || (length >= 2 && length <= 4 && read == length);
    characters += isValid ? character : replacement;
  }
  return characters;
}

std::vector<std::string_view> splitUtf8(std::string_view text) {
  std::vector<std::string_view> characters;
  for (size_t start = 0, end = 0; start < text.size(); start = end) {
    for (end = start + 1; end < text.size() && isContinuation(text[end]);) ++end;
    characters.push_back(text.substr(start, end - start));
  }
  return characters;
}

void removeLastCharacter(std::string& text) {
  while (!text.empty() && isContinuation(text.back())) text.pop_back();
  // The loop above leaves the lead byte, or a one-byte character, for this line.
  if (!text.empty()) text.pop_back();
}

}  // namespace pelloran
