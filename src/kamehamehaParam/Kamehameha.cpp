/*
 * Builds the ten special attacks as plain data and finds them by type. Each builder fills in the
 * pad's pictures, start, movement, volley and a template shot. `load`, where there is one, adjusts
 * a script's copy of that template once, and `aim` then finishes a fresh copy for each shot. Both
 * hooks are plain function pointers, so their lambdas cannot capture: what varies has to arrive
 * through the arguments.
 */
#include "kamehamehaParam/Kamehameha.h"

#include <stdexcept>
#include <string>

namespace pelloran {
namespace {

using Aim = Kamehameha::Aim;
using Sortie = Kamehameha::Sortie;
using Swoop = Kamehameha::Swoop;

// The attacks are for driving the enemy back: they differ in knock-back, never in damage.
constexpr int shotPower = 10;

constexpr double cannonSpeed = 5.9;
// From the pad's centre to the muzzle, to the right.
constexpr double barrelLength = 28;
// From the pad's centre down to where a bomb appears.
constexpr double bombBayDepth = 28;

// `startX` stays unset here, so each attack that uses this must set it in its `aim`; `startY`
// holds for every shot unless `aim` replaces it.
ShotParam dandelion(ShotVelocity velocity, double blowPower, double startY = 0) {
  return {.startY = startY,
          .moveType = velocity,
          .particleType = ParticleType::explosion,
          .power = shotPower,
          .blowPower = blowPower,
          .shotImgParam = shotImgParam::tanpopo(1)};
}

// The start height is left at 0, because the pad is moving and only `aim` knows how high it is.
ShotParam fallingBomb(double blowPower) { return dandelion({.x = 3, .y = 2, .gravity = 0.4}, blowPower); }

// Sets no start: `aimPunch` supplies both coordinates for each punch.
ShotParam punch(double blowPower) {
  return {.moveType = ShotTransition{.x = g::charaBodySideS, .time = g::shotTransitionTime},
          .particleType = ParticleType::strike,
          .power = shotPower,
          .blowPower = blowPower};
}

// Anywhere from the head of a middle body to the feet of a small one.
void aimPunch(ShotParam& shot, const Aim& at, double reach) {
  shot.startX = at.pad.x + reach;
  // y grows downwards, so the higher point comes first. It must stay the smaller number, as
  // `between` returns its first argument when the second is not greater.
  shot.startY = at.random.between(g::shotBodyY.M - 12, g::shotBodyY.S + 12);
}

// Draws a whole number and scales it: -50 to 50 gives -5.0 to 5.0 in steps of 0.1.
double tenths(Random& random, int low, int high) { return random.between(low, high) * 0.1; }

// Lays a mine that waits for an enemy.
Kamehameha bomb() {
  // The pad moves 24 times 4 units, from -21.5 to 74.5, and stands there until frame 40. Its one
  // mine, on frame 32, therefore lands between 86.5 and 114.5.
  return {.type = "010_bomb",
          .frames = {"kagami_5952"},
          .start = {-21.5, 156},
          .shadow = {.y = 180},
          .move = Sortie{.refreshCountX = 4, .lastInFrame = 24, .lastStandingFrame = 40},
          .endCount = 80,
          .volley = {.first = 32, .last = 32},
          .shot = {.startY = g::shotBodyY.S + 8,
                   .moveType = ShotTransition{.time = 0, .isNoRemoveShot = true},
                   .particleType = ParticleType::explosion,
                   .power = shotPower,
                   .blowPower = 300,
                   .shotImgParam = shotImgParam::tanpopoBomb},
          .aim = [](ShotParam& shot, const Aim& at) { shot.startX = at.pad.x + at.random.between(12, 40); }};
}

// Holds the gate with a flurry of punches.
Kamehameha boxer() {
  // Thirteen steps of 8 bring the pad from -49 to 55. It punches on each frame from 14 to 40, 27
  // times, always from x = 67.
  return {.type = "020_boxer",
          .frames = {"boxer_1_9861", "boxer_2_9861"},
          .start = {-49, 147.5},
          .shadow = {.y = 176},
          .move = Sortie{.refreshCountX = 8, .lastInFrame = 13, .lastStandingFrame = 40},
          .endCount = 80,
          .volley = {.first = 14, .last = 40},
          .shot = punch(200),
          .aim = [](ShotParam& shot, const Aim& at) { aimPunch(shot, at, 12); }};
}

// Punches all the way to midfield.
Kamehameha boxer2() {
  // Works on a copy, so the pictures, the starting x and the shadow's size follow any change to
  // `boxer`.
  Kamehameha attack = boxer();
  attack.type = "090_boxer2";
  attack.start.y = 151.5;
  attack.shadow.y = 180;
  // Equal limits mean no standing: 46 steps of 8 reach x = 319, and frame 47 already backs out.
  attack.move = Sortie{.refreshCountX = 8, .lastInFrame = 46, .lastStandingFrame = 46};
  attack.endCount = 120;
  // Punches on the move, once on each of the 46 frames of the way in.
  attack.volley = {.first = 1, .last = 46};
  attack.shot = punch(240);
  attack.aim = [](ShotParam& shot, const Aim& at) { aimPunch(shot, at, 16); };
  return attack;
}

// Bombs the ground before the queen.
Kamehameha bakugekiki() {
  // The dive slows by 0.2 a frame and turns at frame 27, where 5.4 - 0.2 * 27 is 0; by then y has
  // gone from -20 to 55.6. Eight bombs fall on the way, from x = 19 on frame 12 to x = 103 on
  // frame 40.
  return {.type = "030_bakugekiki",
          .frames = {"bakugekiki_7777"},
          .start = {-20, -20},
          .shadow = {.w = 48, .h = 16},
          .move = Swoop{.refreshCountX = 3, .refreshCountY = 5.4, .lift = 0.2},
          .endCount = 60,
          .volley = {.first = 12, .last = 40, .step = 4},
          .shot = fallingBomb(160),
          .aim = [](ShotParam& shot, const Aim& at) {
            shot.startX = at.pad.x;
            shot.startY = at.pad.y + bombBayDepth;
          }};
}

// Carpets the near half of the field.
Kamehameha bakugekiki2() {
  // A longer, flatter dive that turns at frame 42. It drops 31 bombs while the pad goes from x =
  // -20 to x = 220, each up to 40 units to either side of it.
  return {.type = "100_bakugekiki2",
          .frames = {"bakugekiki2_11278"},
          .start = {-56, -39},
          .shadow = {.w = 60, .h = 16},
          .move = Swoop{.refreshCountX = 4, .refreshCountY = 4.2, .lift = 0.1},
          .endCount = 100,
          .volley = {.first = 8, .last = 68, .step = 2},
          .shot = fallingBomb(240),
          .aim = [](ShotParam& shot, const Aim& at) {
            shot.startX = at.pad.x + at.random.between(-40, 40);
            shot.startY = at.pad.y + bombBayDepth;
          }};
}

// Three level shots down the whole field.
Kamehameha cannon(std::string_view type, std::string_view frame, Point start, double barrelY) {
  // Fires on frames 9, 18 and 27, all while the pad stands. `barrelY` goes into the template, so
  // `aim` has only x to set.
  return {.type = type,
          .frames = {frame},
          .start = start,
          .move = Sortie{.refreshCountX = 8, .lastInFrame = 8, .lastStandingFrame = 30},
          .endCount = 60,
          .volley = {.first = 9, .last = 30, .step = 9},
          .shot = dandelion({.x = cannonSpeed}, 160, barrelY),
          .aim = [](ShotParam& shot, const Aim& at) { shot.startX = at.pad.x + barrelLength; },
          .hasMuzzleBlast = true};
}

// High enough for flyers, too high for the small.
Kamehameha bazooka() { return cannon("040_bazooka", "bazooka_6859", {-34, 144.5}, g::shotBodyY.M); }

Kamehameha tank() { return cannon("060_tank", "tank_7073", {-35, 137.5}, g::shotBodyY.S); }

// A tank with a second barrel on top; the two fire in turn.
Kamehameha bazTank() {
  Kamehameha attack = tank();
  attack.type = "080_bazTank";
  attack.frames = {"bazTank_7075"};
  // Fires on frames 9, 12 and so on to 30: eight shots, four from each barrel.
  attack.volley.step = 3;
  attack.aim = [](ShotParam& shot, const Aim& at) {
    shot.startX = at.pad.x + barrelLength;
    // The count starts at 0, so the top barrel fires first. Odd shots keep the tank's level shot
    // from the template.
    if (at.shotsFired % 2 != 0) return;
    shot.startY = g::shotBodyY.M - 16;
    // Negative y starts the shot upwards. Only this shot's copy changes, so the next one is level
    // again.
    shot.moveType = ShotVelocity{.x = cannonSpeed, .y = -3, .gravity = 0.2};
  };
  return attack;
}

// Hovers and sprays the ground beneath it.
Kamehameha ufo() {
  // Takes 70 frames to reach x = 222, then fires 17 shots on frames 72 to 120 while it stands.
  // They start at y = 80, 40 below the pad's centre.
  return {.type = "050_UFO",
          .frames = {"UFO_11680"},
          .start = {-58, 40},
          .shadow = {.w = 72, .h = 16},
          .move = Sortie{.refreshCountX = 4, .lastInFrame = 70, .lastStandingFrame = 120},
          .endCount = 200,
          .volley = {.first = 72, .last = 120, .step = 3},
          .shot = dandelion({.y = 5}, 160, 80),
          .aim = [](ShotParam& shot, const Aim& at) {
            shot.startX = at.pad.x + at.random.between(-18, 18);
            // `std::get` throws if the shot holds another kind of movement; `dandelion` guarantees
            // a `ShotVelocity`.
            std::get<ShotVelocity>(shot.moveType).x = tenths(at.random, -50, 50);
          }};
}

// Calls down a shower over one screen's width, all slanting in the same wind.
Kamehameha magician() {
  // The slant is drawn in `load`, so all 35 shots of a run share it. `aim` ignores the pad's
  // position and picks any x across the screen.
  return {.type = "070_magician",
          .frames = {"magician_5675"},
          .start = {-28, 80},
          .shadow = {.w = 36, .h = 12},
          .move = Sortie{.refreshCountX = 8, .lastInFrame = 10, .lastStandingFrame = 80},
          .endCount = 100,
          .volley = {.first = 12, .last = 80, .step = 2},
          .shot = dandelion({.y = 7.9}, 180, -5),
          .load = [](ShotParam& shot,
                     Random& random) { std::get<ShotVelocity>(shot.moveType).x = tenths(random, 10, 28); },
          .aim = [](ShotParam& shot, const Aim& at) { shot.startX = at.random.between(0, g::CW); }};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so a script may keep the
// reference it gets.
const Kamehameha& kamehameha(std::string_view type) {
  static const Kamehameha attacks[] = {bomb(), boxer(),    bakugekiki(), bazooka(), ufo(),
                                       tank(), magician(), bazTank(),    boxer2(),  bakugekiki2()};
  for (const Kamehameha& attack : attacks) {
    if (attack.type == type) return attack;
  }
  throw std::out_of_range("unknown special attack: " + std::string(type));
}

}  // namespace pelloran
