// One fighter's card in the deck bar: its figure, its name, the HP it keeps between outings and the
// command it is under. After each command the slot takes no other until the fighter has obeyed.
#pragma once

#include <optional>

#include "charaBoneParam/action/Attack.h"
#include "defenseGame/GameParam.h"
#include "script/HPBar.h"

namespace pelloran {

struct Services;

enum class RunningType { running, stop, retreat };

class DeckSlot {
 public:
  // Drawn around the origin of `view`.
  DeckSlot(Services& services, Group view, int id, const AllyOrgParam& fighter);

  int id() const { return id_; }
  const AllyOrgParam& fighter() const { return fighter_; }
  // The fighter's own, so that it keeps its turn of pattern across retreats.
  Attack& attack() { return attack_; }
  // Absent while the fighter rests here, and once it has fallen.
  std::optional<RunningType> runningType() const { return runningType_; }
  bool isEnabled() const { return isEnabled_; }
  bool isDeath() const { return isDeath_; }
  double HP() const { return HP_; }
  // Its still figure on the card.
  const Bone& figure() const { return deckChara_; }

  // The player's side.
  void command(RunningType type);

  // The fighter's side.
  void acknowledge() { isEnabled_ = true; }
  void setHP(double HP);
  void rest();
  void markDead();

  // One pass of recovery, for a fighter that rests.
  void regenerate();

 private:
  void buildCard();
  void hop() const;

  Services& services_;
  Group view_;
  int id_;
  const AllyOrgParam& fighter_;
  Attack attack_;

  Bone deckChara_;
  double restScale_ = 1;  // below 1 for a figure too large for its card
  double restY_ = 0;
  Image equipmentItem_;
  Emitter recovery_;
  Shape paramBack_;
  HPBar bar_;
  Owned<Image> runningTypeImg_;

  std::optional<RunningType> runningType_;
  bool isEnabled_ = true;
  bool isDeath_ = false;
  double HP_;
  int recoveryRefreshCount_ = 0;  // passes since it last recovered
};

}  // namespace pelloran
