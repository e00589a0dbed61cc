// The title screen, between the opening and the quest home. The ads are set up here.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class StartScene : public Screen {
 public:
  StartScene(Services& services, Group view);

 private:
  void onStart();
};

}  // namespace pelloran
