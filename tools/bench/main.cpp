// Measures the real game at 1136 x 640, with its own renderer and mixer but no display or sound card, and
// prints a `name value` line for each figure. The game's trace goes to standard error.
#include <cstdlib>
#include <stdexcept>

#include "bench/busyBattle.h"
#include "bench/longPlay.h"
#include "bench/measuring.h"
#include "bench/startUp.h"
#include "platform/Log.h"

namespace pelloran::bench {
namespace {

void run(const std::vector<std::string>& arguments) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (arguments.size() == 2 && arguments[0] == firstFrameOption) return runFirstFrame(arguments[1]);
  if (arguments.size() == 2 && arguments[0] == "--shot") return shootBusyBattle(arguments[1]);
  if (!arguments.empty()) throw std::runtime_error("usage: pelloran-bench [--shot BUSY_BATTLE.png]");

  if (double load = 0; getloadavg(&load, 1) == 1) report("load_average", load);
  measureStartUp();
  measureLongPlay();  // before anything else has raised the peak of memory
  measureBusyBattle();
}

}  // namespace
}  // namespace pelloran::bench

int main(int argc, char** argv) {
  try {
    pelloran::bench::run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    pelloran::warn(error.what());
    return 1;
  }
}
