/*
 * Carries a list's page and order across rebuilds: the old book is asked for its place, then
 * destroyed, and the new one opens there.
 */
#include "scene/PagedList.h"

#include "gen/widget/ornaments.h"

namespace pelloran {

PagedList::PagedList(Audio& audio, const Group& parent, Options options)
    : audio_(audio), layer_(parent.group()), options_(options) {}

ListPlace PagedList::place() const {
  ListPlace place = options_.remembered ? *options_.remembered : ListPlace{};
  if (!book_) return place;
  // A page number below 1 becomes 1, and a missing comparator falls back on the remembered one.
  return {.page = std::max(book_->getPageNum(), 1),
          .comparator = book_->getComparatorNum().value_or(place.comparator)};
}

ListPlace PagedList::discard() {
  // Must come before the reset, since place() reads the page from the book.
  const ListPlace last = place();
  if (options_.remembered) *options_.remembered = last;
  book_.reset();
  layer_.removeChildren();
  return last;
}

void PagedList::decorate() {
  const bool hasPages = book_->getMaxPage() > 1;
  book_->pageCarousel().setVisible(hasPages);
  // Drawn into layer_, so the next discard clears the arrows too.
  if (hasPages && options_.arrowY) SlideArrowSprite(layer_, {g::CW / 2, *options_.arrowY});
}

}  // namespace pelloran
