// Everything that makes one battle differ from another: its field, its enemies and its terms.
// The records are constant; quests.h finds one by its stage id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "defenseGameParam/SceneryKeys.h"
#include "gen/catalog/Color.h"
#include "gen/catalog/g.h"
#include "platform/Geometry.h"
#include "questParam/ChangeWave.h"

namespace pelloran {

enum class QuestKind {
  regular,
  boss,           // a regular quest to the music of the last battle
  bonus,          // played for a yellow plover; never counts as a cleared stage
  confirm,        // the deck trial
  attackView,     // the one-fighter attack preview
  modKamehameha,  // the special-attack demonstration
};

struct Scenery {
  Rgb skyColor;
  Rgb earthGroundColor;
  EarthGroundTexture earthGroundTexture = EarthGroundTexture::shiwa;
  std::optional<Wood> wood;
  std::optional<WoodFrontTrans> woodFrontTrans;
  std::optional<MoveSkyType> moveSkyType;
  std::optional<MountType> bMountType;
  std::optional<MountType> fMountType;  // drawn in front of bMountType
  bool isDark = false;                  // a night sky: figures and names are written in white

  Rgb ink() const { return isDark ? Color::white : Color::black; }
};

// The two unseen walls, as high as the screen, at which walkers stop short of the other side's fortress.
struct TerminusWalls {
  struct Wall {
    double x;  // of its centre
    double w;
  };
  Wall left;
  Wall right;
};

struct QuestParam {
  static constexpr double queenX = 48;

  std::string questS_id;
  QuestKind kind = QuestKind::regular;
  double gameWidth = g::CW;
  Scenery scenery;
  std::optional<Situation> situation;  // absent in fair weather
  std::string_view satanCharaType;     // the enemy fortress
  int enemyRefreshCount = 50;          // frames before each wave, or between endless spawns
  bool isWaveInfinity = false;         // enemies are drawn from the first wave for ever
  Waves wave;
  std::optional<ChangeWave> changeWave;
  int questMoney = 0;  // the entry fee
  // The most fighters on the field at once; absent in a battle without a deck.
  std::optional<int> allyLimit = g::charaDeckTotal;

  double satanX() const { return gameWidth - queenX; }
  TerminusWalls terminusWall() const;

  bool isBonus() const { return kind == QuestKind::bonus; }
  bool isBossQuest() const { return kind == QuestKind::boss; }
  bool isConfirm() const { return kind == QuestKind::confirm; }
  bool isAttackView() const { return kind == QuestKind::attackView; }
  bool isModKamehameha() const { return kind == QuestKind::modKamehameha; }
  // Nothing is at stake, and only the back button ends the battle.
  bool isPractice() const { return isConfirm() || isAttackView() || isModKamehameha(); }

  // The entries of all waves together. The swap never changes it.
  int enemyCount() const;
  // The waves of one battle, with the rare enemies swapped in.
  Waves wavesToPlay(LuckCoeff luck, Random& random) const;
};

}  // namespace pelloran
