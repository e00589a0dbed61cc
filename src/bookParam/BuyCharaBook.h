// The shop's list, 158 high: a card for every type on offer, with its starting stats and its price.
#pragma once

#include "bookParam/Card.h"

namespace pelloran {

Cards BuyCharaBookContent(const Group& parent, const Cont& cont, const CardListener& onTap);
BookParam BuyCharaBookParam(double top, ListPlace place);

}  // namespace pelloran
