// A page with a counter at its top and a list of cards beneath: what equipment and combining share.
#pragma once

#include "bookParam/Card.h"
#include "scene/PagedList.h"
#include "scene/roster/charaInfo/CharaPage.h"

namespace pelloran {

class ListPage : public CharaPage {
 protected:
  struct Style {
    std::string_view counter;  // a frame of the `scene` sheet
    Rgb band;
    double arrowY;
  };

  ListPage(CharaInfoOverlay& overlay, const Group& parent, const Style& style);

  void showList(BookParam param);
  // For the way out: no more swipes or sorts.
  void freezeList() { list_->book().clean(); }

  Cards cards_;

 private:
  std::optional<PagedList> list_;
};

}  // namespace pelloran
