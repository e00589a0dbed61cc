// The home page of a fighter's details: all that it is, and a button for all that can be done with it.
// Only the padlock changes in place; after any other change the page is built again.
#pragma once

#include "scene/roster/charaInfo/CharaPage.h"

namespace pelloran {

class InfoPage : public CharaPage {
 public:
  InfoPage(CharaInfoOverlay& overlay, const Group& parent);

 private:
  void addCareButtons(bool isBomb);
  void addLookButtons();
  // With the rename button, which follows it.
  void drawLock();
  void onTakeOff();
  void onEvolution();

  template <class Cover>
  void presentBehindSpinner();

  Group lock_;
};

}  // namespace pelloran
