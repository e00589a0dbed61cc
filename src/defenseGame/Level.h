// The battlefield of one battle with its deck bar and counters: it assembles them, runs them one frame
// at a time and says when the battle is decided. `Game` drives it.
#pragma once

#include <memory>
#include <optional>

#include "defenseGame/Field.h"
#include "defenseGame/WaveSpawner.h"
#include "defenseGame/background/Sensor.h"
#include "defenseGame/hud/Counters.h"
#include "defenseGame/special/LaunchPad.h"
#include "gen/save/UniqueId.h"

namespace pelloran {

class DeckBar;
struct GameParam;

class Level {
 public:
  Level(Services& services, const Group& parent, const GameParam& param);
  ~Level();

  // What does not scroll. The battle's own controls go on top of it.
  const Group& levelRoot() const { return levelRoot_; }
  Field& field() { return field_; }
  LaunchPad& launchPad() { return launchPad_; }
  DeckBar& deck() const { return *deck_; }

  // One frame. Once it has given a result it must not be called again.
  std::optional<BattleResult> levelRefresh(int meanFps);

  // Clouds, bars, banners and running effects go on through a pause.
  void levelPause();
  void levelResume(bool withdraw);
  // Gives up at the next frame, unless that frame decides the battle otherwise.
  void setEvacuate() { isEvacuating_ = true; }
  // Whether the deck bar takes commands. The result turns it off.
  void setDeckEnabled(bool isEnabled);

  // At the result: everyone stops where they are, and nothing can be hit any more.
  void levelClean();
  // The closing scene: the winners hop, the losers walk home and their fortress blows up.
  void endBattle(bool isWon);
  // On the way out: silences what is still running, while the picture fades.
  void levelExit();

 private:
  void raiseFortresses(const Group& bars);
  void refreshAllies(int meanFps);
  void refreshEnemies(int meanFps);
  void createAlly();
  void createEnemy(std::optional<std::string_view> picked);
  std::optional<BattleResult> checkEnd() const;
  bool isDeckSpent() const;
  void forEachFigure(void (*visit)(const Bone&)) const;

  const QuestParam& quest_;
  Owned<Group> levelRoot_;
  UniqueId ids_;
  WaveSpawner spawner_;
  std::unique_ptr<DeckBar> deck_;  // outlives the fighters, who report to its slots
  Field field_;
  LaunchPad launchPad_;
  std::optional<Sensor> dragArea_;
  std::optional<Counters> counters_;
  Group bannerGrp_;

  std::unique_ptr<Ally> pendingAlly_;
  std::unique_ptr<Enemy> pendingEnemy_;
  int frame_ = 1;
  int remainingEnemies_;
  bool isEvacuating_ = false;
};

}  // namespace pelloran
