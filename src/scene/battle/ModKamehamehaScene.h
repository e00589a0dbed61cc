// The screen that holds the demonstration of the special attacks. It leads back to the fortress.
#pragma once

#include "defenseGame/Game.h"
#include "scene/Screen.h"

namespace pelloran {

class ModKamehamehaScene : public Screen {
 public:
  ModKamehamehaScene(Services& services, Group view)
      : Screen(services, std::move(view)),
        game_(services, this->view(), demonstrationGameParam(cont(), [this] { leave(to::Queen{}); })) {}

  Game& game() { return game_; }

 private:
  Game game_;
};

}  // namespace pelloran
