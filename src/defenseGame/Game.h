// One battle, from its first frame to its way out. It builds itself in `parent` and then runs alone:
//
//   Game game(services, view, deckGameParam(cont, "1_1", cont.queen.kamehamehaType));
//
// A quest ends in the result panel, which leads to the next screen. A practice battle ends by its back
// button and calls `backLsn`. Until then the battle has the sounds, the bottom banner and the back key.
#pragma once

#include <memory>
#include <optional>

#include "defenseGame/GameParam.h"
#include "defenseGame/MeanFps.h"
#include "platform/display/Group.h"
#include "platform/widget/Button.h"
#include "script/rules/battleResult.h"

namespace pelloran {

class KamehamehaGauge;
class KamehamehaPicker;
class Level;
struct Services;

class Game {
 public:
  Game(Services& services, const Group& parent, GameParam param);
  ~Game();

  // The whole battle, for a host that slides it in and out. It is removed when the Game ends.
  const Group& view() const { return view_; }
  Level& level() const { return *level_; }
  const std::optional<BattleResult>& result() const { return result_; }

 private:
  // Touches only ask for a pause or its end. The next frame grants it, so the level is never caught
  // halfway through a frame.
  enum class State { running, pause, pause_wait, resume, stop };

  void buildQuestControls();
  void buildPracticeControls();
  void stopForError();

  bool isUnderWay() const { return state_ == State::running && !result_; }
  void request(State state);
  void askToWithdraw();
  void onFrame();
  void reactToResult();
  void leavePractice();
  void endQuest();
  void showResult(const Spoils& received);
  void leaveQuest();
  void leaveBattle();

  Services& services_;
  const GameParam param_;
  const QuestParam& quest_;
  Owned<Group> view_;
  std::unique_ptr<Level> level_;
  std::unique_ptr<KamehamehaGauge> gauge_;    // of a quest
  std::unique_ptr<KamehamehaPicker> picker_;  // of the demonstration
  std::optional<Button> pauseButton_;         // of a quest
  Timer frames_;
  MeanFps meanFps_;
  State state_ = State::running;
  std::optional<BattleResult> result_;
};

}  // namespace pelloran
