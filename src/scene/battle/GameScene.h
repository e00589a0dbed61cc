// The screen that holds a quest battle, or the trial of a deck.
#pragma once

#include "defenseGame/Game.h"
#include "scene/Screen.h"

namespace pelloran {

class GameScene : public Screen {
 public:
  GameScene(Services& services, Group view, const to::Game& battle);

  Game& game() { return game_; }

 private:
  GameParam prepare(const to::Game& battle);
  void onShown() override;

  Game game_;
};

}  // namespace pelloran
