/*
 * Runs the game's renderer in a window of SDL's offscreen video driver and reads its pixels back.
 * draw composes a stage and replays it; replay submits the composed list again, and pixel and
 * savePNG read what was drawn last.
 */
#include "platform/sdl/Offscreen.h"

#include <SDL_image.h>

#include "platform/native/Files.h"
#include "platform/sdl/Renderer.h"

namespace pelloran {
namespace {

SdlWindow makeWindow(Extent size) {
  SdlWindow window(SDL_CreateWindow("", 0, 0, static_cast<int>(std::lround(size.width)),
                                    static_cast<int>(std::lround(size.height)), SDL_WINDOW_OPENGL));
  if (!window) throw SdlError("cannot draw without a display");
  return window;
}

}  // namespace

// Members are built in this order and destroyed in reverse: video outlives the window, and the
// window its renderer. The renderer keeps a reference to files, so a copy lives here.
struct Offscreen::State {
  State(Files directories, Extent size)
      : files(std::move(directories)), window(makeWindow(size)), renderer(window.get(), files) {}

  Files files;
  SdlSubsystem video{SDL_INIT_VIDEO};
  SdlWindow window;
  Renderer renderer;
};

Offscreen::Offscreen(const Files& files, Extent pixelSize) {
  // Must precede State, which starts the video subsystem; the override wins over an environment
  // variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  state_ = std::make_unique<State>(files, pixelSize);
}

Offscreen::~Offscreen() = default;

void Offscreen::draw(const Stage& stage) {
  state_->renderer.compose(stage);
  replay();
}

void Offscreen::replay() {
  state_->renderer.submit();
  // Reading a pixel back makes SDL flush its queue and wait for the drawing.
  pixel(0, 0);
}

int Offscreen::drawCalls() const { return state_->renderer.drawCalls(); }
double Offscreen::textureMegabytes() const { return state_->renderer.textureMegabytes(); }

Rgb Offscreen::pixel(int x, int y) const {
  const SDL_Rect place{x, y, 1, 1};
  Uint8 bytes[4]{};
  SDL_RenderReadPixels(state_->renderer.sdl(), &place, SDL_PIXELFORMAT_RGBA32, bytes, sizeof bytes);
  return {bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0};
}

bool Offscreen::savePNG(const std::string& file) const {
  const auto [width, height] = state_->renderer.pixelSize();
  const SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(width), static_cast<int>(height), 24, SDL_PIXELFORMAT_RGB24));
  // Stops at the first failure, so no file is written from pixels that were not read.
  return surface &&
         SDL_RenderReadPixels(state_->renderer.sdl(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                              surface->pitch) == 0 &&
         IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace pelloran
