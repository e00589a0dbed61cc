// The whole game with a fresh saved game, standing just before a battle. A test sets up its deck, starts a
// stage and plays it by touches, and may look at the field as it goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "defenseGame/Game.h"
#include "defenseGame/Level.h"
#include "support/Playtest.h"

namespace pelloran {

class Arena : public Playtest {
 public:
  explicit Arena(UnixTime time = DriverOptions{}.time);

  // Fills the selected deck with new fighters, whose ids are "slot1" and so on.
  void setDeck(const std::vector<std::string_view>& charaTypes);
  // Gives every member of the deck, and the queen, the highest stats there are.
  void trainToTheLimit();

  // Enters the battle's own screen.
  void start(const std::string& questS_id);
  void startDemonstration();
  // Runs a battle without a screen, as the attack preview does. The quest may be the test's own.
  void embed(GameParam param);
  void embed(const QuestParam& quest);
  void dismiss() { embedded_.reset(); }

  Game& game();
  Field& field() { return game().level().field(); }

  // The player's gestures. Slots count from 1.
  void sendOut(int slot);
  void stop(int slot);
  void callHome(int slot);
  void fireSpecialAttack();

  // False when it has not come about within that many frames.
  bool runUntil(const std::function<bool()>& condition, int frames = 3000);
  // Sends everyone out, and fires the special attack whenever it can, until the battle is decided.
  std::optional<BattleResult> playOut(int frames = 30000);

 private:
  void waitForScene();

  QuestParam ownQuest_;
  std::unique_ptr<Game> embedded_;
};

// A fair field of one screen, whose fortress takes a long time to fall.
QuestParam questOf(Waves waves);

}  // namespace pelloran
