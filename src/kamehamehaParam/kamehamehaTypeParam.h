// The queen's ten special attacks, in the order in which the fortress releases them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pelloran {

struct KamehamehaTypeRow {
  std::string_view type;  // such as "010_bomb"; its icon is this followed by "_4040"
  std::string_view viewName;
  std::optional<std::string_view> desc;
  std::optional<int> money;  // the price of releasing the NEXT row; the last row has none
};

std::span<const KamehamehaTypeRow> kamehamehaTypeParam();

}  // namespace pelloran
