// The game as every measurement finds it: with its mixer and its renderer, after the part of the opening
// that no player can skip, during which it loads its sheets.
#pragma once

#include <chrono>
#include <thread>

#include "platform/sdl/Offscreen.h"
#include "support/Arena.h"

namespace pelloran::bench {

class Rig : public Arena {
 public:
  Rig() {
    using namespace std::chrono_literals;
    constexpr int forewordFrames = 198;
    connectSound();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + forewordFrames * 1000ms / framesPerSecond;
    for (int frame = 1; std::chrono::steady_clock::now() < end; ++frame) {
      draw();
      std::this_thread::sleep_until(start + frame * 1000ms / framesPerSecond);
    }
  }

  void draw() { screen().draw(platform().stage); }
};

}  // namespace pelloran::bench
