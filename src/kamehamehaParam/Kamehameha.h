// One of the queen's special attacks: a launch pad that enters from the left, fires for a while and
// leaves. A run is counted in battle frames from 0. LaunchPadScript plays it.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "defenseGameParam/ShotParam.h"
#include "platform/Geometry.h"
#include "platform/Random.h"

namespace pelloran {

struct Kamehameha {
  // The frame "shadow_4816" of the `gen` sheet, which follows the pad along the ground.
  struct Shadow {
    double w = 30;
    double h = 10;
    double y = g::groundY;
  };

  // Drives in, stands, and backs out the way it came.
  struct Sortie {
    double refreshCountX;  // units a frame
    int lastInFrame;
    int lastStandingFrame;
  };

  // Dives across the top of the field and climbs away.
  struct Swoop {
    double refreshCountX;
    double refreshCountY;  // at the start
    double lift;           // taken from refreshCountY every frame
  };

  // One shot on frame `first`, and on every `step`th after it up to `last`.
  struct Volley {
    int first;
    int last;
    int step = 1;
  };

  // What is known at the moment of a shot.
  struct Aim {
    Point pad;
    int shotsFired;  // so far in this run
    Random& random;
  };

  static constexpr double spriteTime = 200;  // ms for one pass of `frames`, which loop

  std::string_view type;
  std::vector<std::string_view> frames;  // of the `launchPad` sheet
  Point start;
  Shadow shadow;
  std::variant<Sortie, Swoop> move;
  int endCount;  // the run ends on the frame after this one
  Volley volley;
  ShotParam shot;
  void (*load)(ShotParam&, Random&) = nullptr;  // adjusts `shot` once, when the pad is filled
  void (*aim)(ShotParam&, const Aim&);          // sets the start of each shot
  bool hasMuzzleBlast = false;

  struct Power {
    int power;
    int blowPower;
  };
  // What each of its shots carries.
  Power getPower() const { return {shot.power, static_cast<int>(shot.blowPower.value_or(0))}; }
};

// By `kamehamehaType`, such as "010_bomb". Throws std::out_of_range, naming it, when there is none.
const Kamehameha& kamehameha(std::string_view type);

}  // namespace pelloran
