// The list of every owned fighter. A tap on a card opens that fighter's details.
#pragma once

#include "scene/PagedList.h"
#include "scene/Screen.h"

namespace pelloran {

class EquipCompScene : public Screen {
 public:
  EquipCompScene(Services& services, Group view);

  void initParentScene() override { buildList(); }

 private:
  void onLeaving() override { list_.book().clean(); }
  void buildList();

  PagedList list_;
};

}  // namespace pelloran
