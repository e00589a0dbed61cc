// The page on which an item is picked for the fighter, and compared with the one it wears.
#pragma once

#include "scene/roster/charaInfo/ListPage.h"

namespace pelloran {

class EquipmentPage : public ListPage {
 public:
  EquipmentPage(CharaInfoOverlay& overlay, const Group& parent);

 private:
  void onPick(const Card& picked);
  void onChange();
  void applyChange();

  OrgId pick_;  // the change button is hidden until there is one
  Owned<Group> after_;
  Image changeButton_;
};

}  // namespace pelloran
