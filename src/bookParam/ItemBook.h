// The lists of owned items, which are used like those of CharaBook.h. Both are 158 high.
#pragma once

#include "bookParam/Card.h"

namespace pelloran {

// The screen that shows it, which decides the cards' size and the orders.
enum class ItemList { sellItem, tab_charaInfo };

// A card for every item. That of the `worn` one is dimmed and labelled.
Cards ItemBookContent(const Group& parent, const Cont& cont, ItemList list, const CardListener& onTap,
                      const std::optional<OrgId>& worn = {});
BookParam ItemBookParam(ItemList list, double top, const Cards& cards, ListPlace place = {});

}  // namespace pelloran
