/*
 * Lays out the card, the band, the back button and an empty list. A derived page then fills cards_
 * and calls showList.
 */
#include "scene/roster/charaInfo/ListPage.h"

#include "gen/widget/ornaments.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"

namespace pelloran {

ListPage::ListPage(CharaInfoOverlay& overlay, const Group& parent, const Style& style)
    : CharaPage(overlay, parent) {
  addCard(style.counter);
  listBand(view_, pagePos::listTop, {pagePos::cardSize.width, pagePos::listHeight}, style.band);
  addBackButton(pagePos::backBtn, [this] {
    // The page stays alive until the slide has ended, so its list is stopped first.
    freezeList();
    overlay_.backToInfoPage();
  });
  // Made after the card and the band, so that it lies above them.
  list_.emplace(overlay.audio(), view_, PagedList::Options{.arrowY = style.arrowY});
}

void ListPage::showList(BookParam param) {
  // param is moved out, so this builder serves one run only.
  list_->rebuild([&](ListPlace) { return std::pair(cards_, std::move(param)); });
}

}  // namespace pelloran
