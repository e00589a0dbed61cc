// The two collections: a numbered cell for every type of fighter or item, filled once one has been owned.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gen/save/SavedGame.h"

namespace pelloran::rules {

enum class Collection { chara, item };

struct CollectionCell {
  int libNum;
  std::string_view type;            // a `charaType` or an `itemType`
  std::optional<LibraryMark> mark;  // absent: never owned, and shown as a padlock
};

// Every cell, in number order.
std::vector<CollectionCell> cellsOf(const Cont& cont, Collection collection);
int collectedCount(const Cont& cont, Collection collection);
// The player has opened the cell, and it is new no longer. A padlocked one stays as it is.
void markSeen(Cont& cont, Collection collection, int libNum);

}  // namespace pelloran::rules
