// The lists of owned fighters.
//
//   list_.rebuild([&](ListPlace place) {
//     cards_ = CharaBookContent(view(), cont(), CharaList::sellChara, [this](Card& card) { pick(card); });
//     return std::pair(cards_, CharaBookParam(CharaList::sellChara, listTop, cards_, place));
//   });
#pragma once

#include "bookParam/Card.h"

namespace pelloran {

// The screen that shows it, which decides the cards' size and the orders.
enum class CharaList {
  formDeck,       // 162 high
  equip_comp,     // 206 high
  tab_charaInfo,  // 158 high; the materials for combining, luckiest first
  sellChara,      // 158 high
};

// A card for every fighter; with a `subject`, for those that it can be combined with. The two lists that
// use fighters up dim the subject, and whoever is locked or in a deck.
Cards CharaBookContent(const Group& parent, const Cont& cont, CharaList list, const CardListener& onTap,
                       const std::optional<OrgId>& subject = {});
BookParam CharaBookParam(CharaList list, double top, const Cards& cards, ListPlace place = {});

}  // namespace pelloran
