// The way from a destination to the screen that answers to it.
#pragma once

#include <memory>

#include "gen/Services.h"

namespace pelloran {

std::unique_ptr<Scene> buildScreen(Services& services, const Destination& destination, Group view);

}  // namespace pelloran
