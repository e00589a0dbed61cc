/*
 * Prints lines to standard error with an explicit length, since a `string_view` need not end in a
 * null character.
 */
#include "platform/Log.h"

#include <cstdio>

namespace pelloran {

void trace(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void warn(std::string_view line) {
  std::fprintf(stderr, "pelloran: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace pelloran
