/*
 * Sets up the game, runs its loop and turns an escaping exception into a warning and exit status
 * 1.
 */
#include <exception>

#include "App.h"
#include "config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/sdl/Directories.h"
#include "platform/sdl/Window.h"

int main() {
  using namespace pelloran;
  try {
    // Each object uses earlier ones, so this order also makes the app go first on the way out.
    const Files files(resourceDirectory(), documentsDirectory(config::name));
    Window window(files, {config::title, config::icon, config::contentSize});
    Platform platform(window, files, config::contentSize);
    App app(platform);
    window.run(platform);
    return 0;
  } catch (const std::exception& error) {
    warn(error.what());
    return 1;
  }
}
