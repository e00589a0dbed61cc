// The scrolling battlefield: its layers, its physics, and everyone and everything that is on it.
// Characters, shots and collisions all work on this; `Level` decides when.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "charaBoneParam/action/Attack.h"
#include "defenseGame/background/Sky.h"
#include "defenseGame/chara/Shot.h"
#include "defenseGame/collision/FrontParticle.h"
#include "gen/catalog/soundNames.h"
#include "platform/display/Stage.h"
#include "platform/physics/PhysicsWorld.h"
#include "questParam/QuestParam.h"
#include "script/RainContainer.h"
#include "script/rules/battleResult.h"

namespace pelloran {

class Ally;
class Boss;
class Enemy;
class Walker;
struct Services;

// The tags of the field's tweens. A figure keeps hold of its own.
namespace tag {
inline constexpr char getItem[] = "getItem";    // rising drops and money
inline constexpr char shotBody[] = "shotBody";  // sliding shots
inline constexpr char nowBlow[] = "nowBlow";    // knock-backs
}  // namespace tag

struct Field {
  // With its scenery and its two stop walls, but nobody on it yet.
  Field(Services& services, const Group& parent, const QuestParam& quest, LuckCoeff luckCoeff);
  ~Field();

  void play(QuestSound sound) const;
  bool isRaining() const { return quest.situation == Situation::rain; }
  // Milliseconds of game time, which go on through a pause.
  Stopwatch startStopwatch() const { return Stopwatch(worldGrp.stage().clock()); }

  // Brings another part of a wide field into view.
  void slideTo(double worldX, double time) const;

  // A random offset in whole units, within those bounds.
  Point scatter(const Bounds& range) const;

  // A hit box of a character, found again by its `id`.
  Body addBody(Point at, Extent size, g::filter::Row filter, int id);
  void addShot(const Shooter& shooter, const ShotParam& entry, double meanFps);

  // The fighters, those on their way home and the enemies.
  void forEachWalker(const std::function<void(Walker&)>& visit) const;
  void forEachShot(const std::function<void(Shot&)>& visit) const;
  // Stacks those who fight: the tall behind the short, and the far behind the near.
  void sortY() const;

  Services& services;
  Random& random;
  const QuestParam& quest;
  const LuckCoeff luckCoeff;

  PhysicsWorld physics;
  Owned<Group> bodyGrp;  // never scrolls

  // The layers, bottom to top.
  Group worldGrp;
  Sky sky;
  Group ground, shadowGrp, fortressGrp, charaGrp, launchPadGrp, shotGrp;
  FrontParticle effects;
  Group soundTextGrp;
  RainContainer weather;  // empty on a fair day
  Group dropGrp;

  std::map<std::string_view, Attack> enemyAttacks;  // one for each type
  std::unique_ptr<Boss> queen, satan;
  std::map<int, std::unique_ptr<Ally>> fieldAllies;  // by battle id
  std::map<int, std::unique_ptr<Enemy>> fieldEnemies;
  std::vector<std::unique_ptr<Ally>> retreating;
  std::vector<std::unique_ptr<Shot>> allyShots, enemyShots;
  int shotsFired = 0;  // also numbers their hit bodies
  Spoils spoils;
};

}  // namespace pelloran
