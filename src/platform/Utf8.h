// Characters in UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelloran {

// A byte that belongs to no valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// Each character's bytes: a lead byte and the continuation bytes after it.
std::vector<std::string_view> splitUtf8(std::string_view text);
void removeLastCharacter(std::string& text);

}  // namespace pelloran
