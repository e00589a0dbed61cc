// The list of a collection: a numbered cell for every type, padlocked until one has been owned.
#pragma once

#include "gen/widget/Book.h"
#include "script/rules/collection.h"

namespace pelloran {

struct LibraryCell : BookEntry {
  LibraryCell(const Group& parent, rules::Collection collection, const rules::CollectionCell& content);

  rules::CollectionCell content;
  Image newMark;
};

// In number order. Only the cells that are filled hear taps.
BookEntries<LibraryCell> LibraryBookContent(const Group& parent, const Cont& cont,
                                            rules::Collection collection,
                                            const std::function<void(LibraryCell&)>& onTap);
BookParam LibraryBookParam(Point at, Extent size, int collected, int total);

// 7 is written "007".
std::string libNumText(int libNum);

}  // namespace pelloran
