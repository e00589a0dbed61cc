// A small hub for the two item screens. Nothing leads to it at present, and only the tab bar leads back.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class ItemScene : public Screen {
 public:
  ItemScene(Services& services, Group view) : Screen(services, std::move(view)) {
    services.tabBar.show();
    button("sellItem_def_9434", sellAt, [this] { leaveBehindSpinner(to::SellItem{}); });
    button("library_def_4040", libraryAt, [this] { leaveBehindSpinner(to::LibraryItem{}); });
  }

 private:
  static constexpr Point sellAt{g::CW / 2, g::CH / 2};
  static constexpr Point libraryAt{540, 48};
};

}  // namespace pelloran
