// A screen's list, which is built anew whenever its data changes and stays on its page and in its
// order. Its swipe arrows and page dots show only while there is more than one page.
//
//   list_.rebuild([&](ListPlace place) {
//     return std::pair(CharaBookContent(...), CharaBookParam(..., place.page, place.comparator));
//   });
#pragma once

#include <optional>

#include "gen/navigation/SceneVariables.h"
#include "gen/widget/Book.h"

namespace pelloran {

class PagedList {
 public:
  struct Options {
    std::optional<double> arrowY;     // of the swipe arrows; absent: none
    ListPlace* remembered = nullptr;  // where it opens, and is noted at each rebuild for the next visit
  };

  // It takes its place among `parent`'s children now, and keeps it through every rebuild.
  PagedList(Audio& audio, const Group& parent, Options options);

  // `make` gives the entries and the settings for a list that opens at the given place.
  template <class Make>
  void rebuild(Make make) {
    auto [entries, param] = make(discard());
    book_.emplace(audio_, layer_, entries, std::move(param));
    decorate();
  }

  // After the first `rebuild`.
  Book& book() { return *book_; }
  // Where the player is now.
  ListPlace place() const;

 private:
  ListPlace discard();
  void decorate();

  Audio& audio_;
  Group layer_;
  Options options_;
  std::optional<Book> book_;
};

}  // namespace pelloran
