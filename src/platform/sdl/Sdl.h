// Owners for SDL's objects and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pelloran {

// Turns SDL's destroy functions into deleters, so that a handle is a unique_ptr that frees itself,
// and ties a subsystem's start and stop to an object's lifetime.
template <auto destroy>
struct SdlDeleter {
  void operator()(auto* object) const { destroy(object); }
};

template <class Object, auto destroy>
using SdlOwner = std::unique_ptr<Object, SdlDeleter<destroy>>;

using SdlWindow = SdlOwner<SDL_Window, SDL_DestroyWindow>;
using SdlRenderer = SdlOwner<SDL_Renderer, SDL_DestroyRenderer>;
using SdlTexture = SdlOwner<SDL_Texture, SDL_DestroyTexture>;
using SdlSurface = SdlOwner<SDL_Surface, SDL_FreeSurface>;

// Says what could not be done, and SDL's reason.
struct SdlError : std::runtime_error {
  // Reads SDL's reason at once, so it must be built before another SDL call replaces it.
  explicit SdlError(const std::string& what) : std::runtime_error(what + " (" + SDL_GetError() + ")") {}
};

class SdlSubsystem {
 public:
  // A failed start leaves 0, with which the destructor stops nothing.
  explicit SdlSubsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() { SDL_QuitSubSystem(flag_); }

  explicit operator bool() const { return flag_ != 0; }

 private:
  Uint32 flag_;
};

}  // namespace pelloran
