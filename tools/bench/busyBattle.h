// The heaviest frames of the game: five evolved shooters against a whole late wave, in the rain, with the
// special attack firing. Only frames in which all of that holds are measured.
#pragma once

#include <string>

namespace pelloran::bench {

// simulation_vs_real_time, frame_vs_floor, frame_p99_ms and draw_calls.
void measureBusyBattle();
// Draws one of those frames into a PNG file.
void shootBusyBattle(const std::string& file);

}  // namespace pelloran::bench
