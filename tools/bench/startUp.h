// How long the game takes to show something, from the start of a new process.
#pragma once

#include <string>

namespace pelloran::bench {

inline constexpr char firstFrameOption[] = "--first-frame";

// first_frame_ms. It runs this program again with `firstFrameOption` and a documents directory.
void measureStartUp();
// That run: starts as the game does, and prints a line once the first frame has been presented.
void runFirstFrame(const std::string& documents);

}  // namespace pelloran::bench
