/*
 * Asks SDL for both directories, keeps its strings in owners that free them, and throws when a
 * directory cannot be used.
 */
#include "platform/sdl/Directories.h"

#include <fstream>

#include "platform/sdl/Sdl.h"

namespace pelloran {

using SdlString = SdlOwner<char, SDL_free>;

std::string resourceDirectory() {
  const SdlString base(SDL_GetBasePath());
  // SDL's base path ends in a separator; without one the path is relative to the working
  // directory.
  std::string directory = std::string(base ? base.get() : "") + "resources";
  if (!std::ifstream(directory + "/font/regular.otf")) {
    throw std::runtime_error("the game's resources are missing from " + directory);
  }
  return directory;
}

std::string documentsDirectory(const char* appName) {
  const SdlString path(SDL_GetPrefPath("", appName));
  if (!path) throw SdlError("there is no place for the saved game");
  return path.get();
}

}  // namespace pelloran
