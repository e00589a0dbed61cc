// The numbers of one kind of character: its body, where its figure, shadow and bar sit, and how it fights.
// Offsets are from the character's origin, the centre of its hit body.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "defenseGameParam/ShotParam.h"
#include "gen/catalog/g.h"
#include "platform/Geometry.h"

namespace pelloran {

enum class CharaSide { ally, enemy, queen, satan };

enum class WalkType {
  walk,           // attacks only while it stands
  attackingWalk,  // halts to attack at every interval, also while advancing
};

enum class AttackType {
  short_shot,  // attacks when a foe is just ahead
  long_shot,   // attacks whenever it stands
};

enum class PositionType { ground, sky };

struct BodySize {
  Size w = Size::S;
  Size h = Size::S;
};

struct ShadowParam {
  double w = 0;
  double h = 0;
  double x = 0;  // from the point of the ground beneath the body
  double y = 0;
};

// By its top left corner. The bars of the queen and of a fortress are placed on the screen.
struct HPBarParam {
  double x = 0;
  double y = 0;
  double w = 40;
  double h = 8;
};

// The wind-up, the blow and the recovery, in ms at 30 frames a second.
struct AttackTime {
  double standby = 0;
  double exec = 0;
  double back = 0;

  constexpr AttackTime operator*(double k) const { return {standby * k, exec * k, back * k}; }
};

struct DropParam {
  std::vector<std::string_view> itemType;  // plovers and item types, each as likely as the next
  int prob = 0;                            // per mille, before luck
};

enum class BackFireType { backFire_l };

enum class AttackPattern { first, second };

struct CharaTypeParam {
  std::string_view charaType;
  CharaSide type = CharaSide::ally;
  WalkType walkType = WalkType::walk;
  std::optional<AttackType> attackType;  // absent: a wall, a dummy or a bomb
  PositionType positionType = PositionType::ground;
  BodySize body;
  Point bone;  // where the figure rests
  ShadowParam shadow;
  std::optional<HPBarParam> HPBar;
  AttackTime attackTime;

  // Fighters only
  Point deckChara;              // of the figure in its deck slot
  Point equipmentItemPosition;  // of the bottom centre of the worn item
  int speed = 0;                // hundredths of a unit a frame

  std::optional<int> maxHP;  // absent: a bomb, or the practice fortress that nothing hurts

  // Enemies only
  double velocityX = 0;                           // units a frame, negative
  std::optional<int> attackRefreshCountInterval;  // frames between attacks
  std::optional<int> stopCount;                   // frames of walking before it stands for good
  std::optional<int> money;
  std::optional<DropParam> item;
  std::optional<BackFireType> backFireType;
  bool isShotInvalid = false;  // a shield stops the shots that fly

  bool isHeavy = false;       // never knocked back
  bool isSendToBack = false;  // stands at the back of its lane
  Rgb color;

  std::vector<ShotParam> shotParam;        // what one attack fires; a bomb's two blasts
  std::vector<ShotParam> secondShotParam;  // if there are any, fired by every other attack instead

  bool is2patternAttack() const { return !secondShotParam.empty(); }
  const std::vector<ShotParam>& shotsOf(AttackPattern pattern) const {
    return pattern == AttackPattern::second && is2patternAttack() ? secondShotParam : shotParam;
  }

  bool isFortress() const { return type == CharaSide::queen || type == CharaSide::satan; }
  // +1 for the queen's side, which faces right, and -1 for the other.
  int facing() const { return type == CharaSide::ally || type == CharaSide::queen ? 1 : -1; }
  bool isSky() const { return positionType == PositionType::sky; }
  double bodyW() const { return g::charaBodyWidth[body.w]; }
  double bodyH() const { return g::charaBodyHeight[body.h]; }
  // Of the origin on the field, before the lane offset.
  double bodyY() const { return isSky() ? g::gameSkyY : g::charaBodyY[body.h]; }
  // From the origin to the centre of the shadow.
  Point shadowOffset() const { return {shadow.x, bodyH() * (isSky() ? 1.5 : 0.5) + shadow.y}; }
};

}  // namespace pelloran
