// The numbers the whole game shares: timings, limits, prices, field geometry and odds.
// Times are milliseconds, lengths content units and speeds content units per frame, unless noted.
#pragma once

#include <cstdint>

#include "platform/Geometry.h"
#include "platform/Random.h"

namespace pelloran {

// The size class of a body's width or height.
enum class Size { S, M, L };

namespace g {

// Screen and interface.
inline constexpr double CW = 568;
inline constexpr double CH = 320;
inline constexpr int waitSpinnerTime = 320;  // lets the spinner appear before long work starts
inline constexpr int tabSlideTime = 400;     // between the pages of a fighter's details
inline constexpr int sceneEffectTime = 200;
inline constexpr int btnUITransTime = 100;  // a tapped card swells...
inline constexpr int btnUITimeDelay = 40;   // ...and rests before its action starts
inline constexpr int bookMoveTransitionTime = 200;

// Limits, prices and the shape of a deck.
inline constexpr int charaKeepLimit = 120;
inline constexpr int itemKeepLimit = 120;
inline constexpr int bombCharaLuckLimit = 9;
inline constexpr int charaGachaPrice = 3;      // white plovers
inline constexpr int itemGachaPrice = 2;       // white plovers
inline constexpr int rare = 4, superRare = 5;  // of the rarities 1 to 5
inline constexpr int deckTotal = 7;
inline constexpr int charaDeckTotal = 5;
inline constexpr Extent deckCharaRect{CW / charaDeckTotal, 94};

// Odds.
inline bool isAdInterstitialView(Random& random) { return random.between(1, 3) == 1; }
inline bool isGreatSuccessComposite(Random& random) { return random.between(1, 6) == 1; }
inline bool isGreatSuccessTraining(Random& random) { return random.between(1, 4) == 1; }

// Field geometry.
struct BySize {
  double S;
  double M;
  double L;

  constexpr double operator[](Size size) const { return size == Size::S ? S : size == Size::M ? M : L; }
};

struct ShotHeights {
  double S;
  double SbetweenM;
  double M;
  double L;
};

inline constexpr double charaBodySideS = 24;  // the unit of all body sizes
inline constexpr double charaBodySideS_half = charaBodySideS / 2;
inline constexpr double gameY = CH / 2;  // the centre of a small body
inline constexpr double gameSkyY = gameY - charaBodySideS;
inline constexpr double groundY = gameY + charaBodySideS_half;  // shadows lie here, falling shots burst
inline constexpr BySize charaBodyWidth{24, 48, 72};
inline constexpr BySize charaBodyHeight{24, 48, 72};
inline constexpr BySize charaBodyY{160, 148, 136};  // the centre of a body that stands on the ground
inline constexpr ShotHeights shotBodyY{160, 148, 136, 112};
inline constexpr double shotRadius = charaBodySideS / 6;
inline constexpr double shotRadiusM = shotRadius * 7 / 2;

// The pace of a battle.
inline constexpr int maxFps = 30;                  // battle times are written for this rate
inline constexpr int confirmEnemyCount = 10;       // an endless wave waits while more are alive
inline constexpr int waveRefreshCount = 40;        // frames between two enemies of a wave
inline constexpr int kamehamehaRefreshCount = 50;  // frames per step of the special-attack gauge
inline constexpr int noDamageTime = 600;           // after entering the field
inline constexpr int HPtransitionTime = 160;
inline constexpr int shotTransitionTime = 200;
inline constexpr int blowShotTransitionTime = 400;
inline constexpr double quakeMoveX = 12;
inline constexpr double retreatSpeed = 0.4;    // units per millisecond
inline constexpr double evacuateSpeed = 0.05;  // units per millisecond
inline constexpr int itemTransitionTime = 2000;
inline constexpr int moneyTransitionTime = 1600;
inline constexpr int loseBossBombTransitionTime = 2000;  // a fallen fortress sinks...
inline constexpr int loseBossBombLimit = 30;             // ...under this many explosions...
inline constexpr int loseBossBombPace = 100;             // ...this far apart
inline constexpr int resultDelay = 2000;

// Depth on the field, added to a new character's y so that a crowd does not stand in one line.
// A `tY` is the fixed place at the back of its band, in hundredths; no draw reaches it.
inline constexpr int heightS_tY = 601;
inline constexpr int heightS_sky_tY = 201;
inline constexpr int heightM_tY = 201;
inline constexpr int heightL_tY = 101;
inline double heightS_YVariance(Random& random) { return random.between(heightS_tY + 1, 800) * 0.01; }
inline double heightS_sky_YVariance(Random& random) { return random.between(heightS_sky_tY + 1, 400) * 0.01; }
inline double heightM_YVariance(Random& random) { return random.between(heightM_tY + 1, 400) * 0.01; }
inline double heightL_YVariance(Random& random) { return random.between(heightL_tY + 1, 200) * 0.01; }

inline double charaWalkVelocityXVariance(Random& random) { return random.between(-100, 100) * 0.0001; }

// A hit is critical when the draw is 1.
inline int criticalHitVarianceDef(Random& random) { return random.between(1, 12); }
inline int criticalHitVarianceHigh(Random& random) { return random.between(1, 6); }
inline int criticalHitVarianceLow(Random& random) { return random.between(1, 20); }
// Added to the power of every hit, after the critical check.
inline int damageVariance(Random& random) { return random.between(1, 9); }

// Where an attack counter starts, in frames: on entering the field, and after a fighter's close attack.
inline int allyRefreshCountVariance(Random& random) { return random.between(20, 50); }
inline int enemyRefreshCountVariance(Random& random) { return random.between(10, 40); }
inline int allyRefreshCountMidstreamVariance(Random& random) { return random.between(0, 16); }

// Rain slows fighters, hurries enemies and blows shots towards the queen.
inline constexpr double allyWalkVelocityXVariance_rain = 0.8;
inline constexpr double enemyWalkVelocityX_rain = 1.4;
inline constexpr double rainShotVelocitX = 0.2;             // taken from a shot's speed every frame...
inline constexpr double mHighestShotVelocityX_rain = -8.9;  // ...until it is down to this

// Bounds of stats. A "Def" floor is for a type's base value, the others for a value with equipment.
inline constexpr int lowestAllyMaxHP = 1;
inline constexpr int lowestAllyDefMaxHP = 30;
inline constexpr int highestAllyMaxHP = 5000;
inline constexpr int lowestAllyPower = 1;
inline constexpr int lowestAllyDefPower = 30;
inline constexpr int highestAllyPower = 1000;
inline constexpr int lowestAllySpeed = 30;    // hundredths, as a fighter's speed is saved
inline constexpr int highestAllySpeed = 490;  // hundredths
inline constexpr double lowestVelocityX = lowestAllySpeed / 100.0;
inline constexpr double highestAllyWalkVelocityX = highestAllySpeed / 100.0;
inline constexpr int highestAllyLuck = 100;
inline constexpr int highestQueenMaxHP = 2000;
// Only the developer's speed check tests these.
inline constexpr double highestShotVelocityX = 5.9;
inline constexpr double highestKamehamehaShotVelocityX = 8.9;
inline constexpr double highestEnemyWalkVelocityX = 3.5;

// Who meets whom. Two bodies collide when each one's mask holds the other's category.
namespace filter {

struct Row {
  std::uint16_t categoryBits;
  std::uint16_t maskBits;
};

enum Bit : std::uint16_t {
  allyBody = 1 << 0,
  allyShortShot = 1 << 1,
  allyLongShot = 1 << 2,
  allyWall = 1 << 3,
  queenBody = 1 << 4,
  enemyBody = 1 << 5,
  enemyShortShot = 1 << 6,
  enemyLongShot = 1 << 7,
  enemyWall = 1 << 8,
  satanBody = 1 << 9,
};

inline constexpr Row ally_body{allyBody, enemyBody | enemyShortShot | enemyLongShot | enemyWall | satanBody};
inline constexpr Row ally_short_shotBody{allyShortShot, enemyBody | satanBody};
inline constexpr Row ally_long_shotBody{allyLongShot, enemyBody | enemyLongShot | satanBody};
inline constexpr Row ally_terminusWall{allyWall, enemyBody};
inline constexpr Row queen_body{queenBody, enemyBody | enemyShortShot | enemyLongShot};
inline constexpr Row enemy_body{enemyBody, allyBody | allyShortShot | allyLongShot | allyWall | queenBody};
inline constexpr Row enemy_short_shotBody{enemyShortShot, allyBody | queenBody};
inline constexpr Row enemy_long_shotBody{enemyLongShot, allyBody | allyLongShot | queenBody};
inline constexpr Row enemy_terminusWall{enemyWall, allyBody};
inline constexpr Row satan_body{satanBody, allyBody | allyShortShot | allyLongShot};

}  // namespace filter
}  // namespace g
}  // namespace pelloran
