// Lines for the console, on standard error. Nothing is logged to a file.
#pragma once

#include <string_view>

namespace pelloran {

// What the game is doing: scene names and phases, display sizes.
void trace(std::string_view line);
// Something went wrong, and the game goes on if it can.
void warn(std::string_view line);

}  // namespace pelloran
