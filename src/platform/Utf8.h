// Characters in UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace pelloran {

// A byte that belongs to no valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
void removeLastCharacter(std::string& text);

}  // namespace pelloran
