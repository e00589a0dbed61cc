// A practice battle of the one fighter, which slides in over its details and changes nothing.
#pragma once

#include "defenseGame/Game.h"
#include "scene/roster/charaInfo/CharaPage.h"

namespace pelloran {

class AttackView : public CharaPage {
 public:
  explicit AttackView(CharaInfoOverlay& overlay);

 private:
  void slideOut();

  Game game_;
};

}  // namespace pelloran
