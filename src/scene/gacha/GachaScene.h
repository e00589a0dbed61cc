// The fourth home screen, which offers the two drums.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class GachaScene : public Screen {
 public:
  GachaScene(Services& services, Group view);
};

}  // namespace pelloran
