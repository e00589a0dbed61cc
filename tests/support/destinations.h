// Every screen and overlay there is, for whatever has to leave none out.
#pragma once

#include <utility>
#include <vector>

#include "gen/navigation/Destination.h"

namespace pelloran {

// Each with its default parameters.
inline std::vector<Destination> everyDestination() {
  return []<std::size_t... index>(std::index_sequence<index...>) {
    return std::vector{Destination(std::in_place_index<index>)...};
  }
  (std::make_index_sequence<std::variant_size_v<Destination>>{});
}

inline bool isOverlay(const Destination& destination) { return idOf(destination).starts_with("scene.tab_"); }

}  // namespace pelloran
