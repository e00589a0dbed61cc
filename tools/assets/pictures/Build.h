// Renders the sheets and the loose pictures, each at 1x and as its "@2x" twin.
#pragma once

#include <string>

#include "Library.h"

namespace pelloran::pictures {

// Only what has changed since the last build with the same cache is rendered again.
void buildImages(const Library& library, const std::string& cacheDirectory,
                 const std::string& resourceDirectory);

}  // namespace pelloran::pictures
