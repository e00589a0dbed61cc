// Up to five fighters or items, ticked in a list for selling or combining, in the order of their ticking.
#pragma once

#include <algorithm>
#include <vector>

#include "gen/save/SavedGame.h"

namespace pelloran::rules {

// Also the size of the shop's basket.
inline constexpr std::size_t pickLimit = 5;

class Picks {
 public:
  // Takes a pick back, or makes it if there is room.
  void toggle(const OrgId& id) {
    if (std::erase(ids_, id) == 0 && ids_.size() < pickLimit) ids_.push_back(id);
  }
  void clear() { ids_.clear(); }

  bool contains(const OrgId& id) const { return std::find(ids_.begin(), ids_.end(), id) != ids_.end(); }
  bool empty() const { return ids_.empty(); }
  const std::vector<OrgId>& ids() const { return ids_; }

 private:
  std::vector<OrgId> ids_;
};

}  // namespace pelloran::rules
