// Aids that a developer can switch on from App's constructor. The game starts none of them.
#pragma once

#include <array>

#include "gen/navigation/Navigator.h"
#include "platform/Platform.h"

namespace pelloran {
namespace fps {

struct Param {
  int interval = 10;  // frames between two refreshes
  double y = g::CH / 2;
  Rgb colour{63 / 255.0, 63 / 255.0, 63 / 255.0};
};

// Shows the memory in use, the frame rate and its lowest value in the last second.
Group createFps(Platform& platform, const Param& param = {});
// The heap in kilobytes and the textures in megabytes.
std::array<std::string, 2> getMem(const Platform& platform);

}  // namespace fps

namespace sceneTrace {

// Traces every request to change the screen, and throws std::logic_error when one screen asks twice.
void set(Navigator& navigator);

}  // namespace sceneTrace
}  // namespace pelloran
