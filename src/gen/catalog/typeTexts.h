// What each type of fighter and item is called, and what the collections say about it.
#pragma once

#include <optional>
#include <string_view>

namespace pelloran {

struct TypeText {
  std::string_view type;
  std::string_view typeName;
  // A short name, where `typeName` is longer than the six characters that fit on a card.
  std::optional<std::string_view> sTN = std::nullopt;
  std::string_view desc;  // fits 8 lines of 13 characters

  std::string_view shortName() const { return sTN.value_or(typeName); }
};

namespace str {

// Both throw std::out_of_range for an unknown type.
const TypeText& chara(std::string_view charaType);
const TypeText& item(std::string_view itemType);

}  // namespace str
}  // namespace pelloran
