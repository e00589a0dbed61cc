/*
 * Opens the game's window and runs its main loop. Each turn of `run` sleeps until the next frame
 * is due, turns SDL's events into the platform's own, ticks the platform by the number of frames
 * gone by, and presents a picture if something has changed. `State` holds SDL's video system and
 * what depends on it; the hints have to be set before it is built. Positions pass between window
 * points and the game's content through `toWindow`, in both directions.
 */
#include "platform/sdl/Window.h"

#include <SDL_image.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/Renderer.h"

namespace pelloran {
namespace {

using Steady = std::chrono::steady_clock;
using Periods = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

// Window points to a unit of content when the window opens; the user may shrink it to half a
// point.
constexpr int firstScale = 2;
// A longer gap means that the process was stopped or the machine slept, which is not game time.
constexpr Periods longestFrame{framesPerSecond};

// Without a runtime directory Wayland has nowhere to look, and its library would say so on the console
// beside the game's own line.
void passOverUnreachableWayland() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  // A display given as an absolute path is found without the runtime directory.
  const bool isReachable = std::getenv("XDG_RUNTIME_DIR") || (display && display[0] == '/');
  // A driver that was chosen explicitly is left alone.
  if (!isReachable && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

SdlWindow openWindow(const Files& files, const WindowParam& param) {
  // With no display SDL falls back on drivers that show nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool isUnseen =
      !driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy");
  // A driver that shows nothing is accepted if a hint asks for one, as for a run without a screen;
  // having no driver at all is not.
  if (isUnseen && (!driver || !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
    throw std::runtime_error("there is no display to open a window on");
  }
  const int width = static_cast<int>(param.contentSize.width),
            height = static_cast<int>(param.contentSize.height);
  const auto create = [&](Uint32 flags) {
    return SdlWindow(SDL_CreateWindow(param.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width * firstScale, height * firstScale,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags));
  };
  SdlWindow window = create(SDL_WINDOW_OPENGL);  // or the renderer would close it and open another
  // Without OpenGL a plain window may still open.
  if (!window) window = create(0);
  if (!window) throw SdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window.get(), width / 2, height / 2);
  // A missing icon is passed over. SDL copies the surface, so it can be freed here.
  if (const SdlSurface icon{IMG_Load(files.resourcePath(param.icon).value_or("").c_str())}) {
    SDL_SetWindowIcon(window.get(), icon.get());
  }
  // On a desktop SDL starts with text input on; it should wait until `setTextInput` names a field.
  SDL_StopTextInput();
  return window;
}

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  // Tested before the repeats are dropped, so that holding the key goes on deleting. The other
  // keys count once a press.
  if (code == SDLK_BACKSPACE) return Key::backspace;
  if (event.repeat) return std::nullopt;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::back;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::enter;
  return std::nullopt;
}

}  // namespace

struct Window::State {
  State(const Files& files, const WindowParam& param)
      : contentSize(param.contentSize), window(openWindow(files, param)), renderer(window.get(), files) {}

  // Window points, which on a high-DPI screen are not pixels.
  Affine toWindow() const {
    // Asked anew each time, so a resized window needs no further care.
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return letterbox(contentSize, {1.0 * width, 1.0 * height});
  }

  // SDL reports a real touch as the mouse too.
  void forward(const SDL_Event& event, Platform& platform) const {
    const auto pointer = [&](TouchPhase phase, int x, int y) {
      // Half a point is added to aim at the middle of the point clicked, not its corner: in a
      // window at twice the content size, 0 maps to 0.25.
      platform.post(PointerEvent{phase, toWindow().unmap({x + 0.5, y + 0.5})});
    };
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        return pointer(event.button.state ? TouchPhase::began : TouchPhase::ended, event.button.x,
                       event.button.y);
      case SDL_MOUSEMOTION:
        // Movement without the left button held is not a touch and is dropped.
        if (event.motion.state & SDL_BUTTON_LMASK) pointer(TouchPhase::moved, event.motion.x, event.motion.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const auto key = keyOf(event.key)) platform.post(KeyEvent{*key, event.type == SDL_KEYDOWN});
        break;
      case SDL_TEXTINPUT: return platform.post(TextEvent{event.text.text});
      // The `true` marks text that an input method is still composing.
      case SDL_TEXTEDITING: return platform.post(TextEvent{event.edit.text, true});
      case SDL_TEXTEDITING_EXT:
        platform.post(TextEvent{event.editExt.text, true});
        // SDL leaves this longer text to the receiver to free, which must wait until the event has
        // been made from it.
        return SDL_free(event.editExt.text);
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) platform.post(ApplicationEvent::suspend);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
          platform.post(ApplicationEvent::resume);
        }
        break;
      case SDL_QUIT:  // also SIGTERM and SIGINT
        // Suspending comes first, so that leaving takes the same path as being put in the
        // background.
        platform.post(ApplicationEvent::suspend);
        return platform.post(ApplicationEvent::exit);
      default: break;
    }
  }

  Extent contentSize;
  // Members are built in this order and destroyed in reverse: `openWindow` needs the video system
  // running, and the renderer needs the window.
  SdlSubsystem video{SDL_INIT_VIDEO};
  SdlWindow window;
  Renderer renderer;
  std::unique_ptr<AudioOutput> mixer = openMixer();
};

Window::Window(const Files& files, const WindowParam& param) {
  std::signal(SIGINT, SIG_DFL);  // a shell's background jobs ignore it, and SDL would leave it so
  // Has SDL send long compositions whole, as the SDL_TEXTEDITING_EXT that `forward` handles.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // The click that brings the window to the front also counts as a touch.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  passOverUnreachableWayland();
  state_ = std::make_unique<State>(files, param);
}

Window::~Window() = default;

void Window::run(Platform& platform) {
  const Steady::time_point start = Steady::now();
  // Starting at -1 makes the first frame due at once.
  for (Periods last{-1}; !platform.hasExited();) {
    std::this_thread::sleep_until(start + last + Periods{1});
    // At least one frame on from the last, even if the sleep ends a little early. After a slow
    // turn it is more: from frame 10, waking at 13.4 gives 13, and the tick makes up 3 frames
    // together.
    const Periods now = std::max(std::chrono::floor<Periods>(Steady::now() - start), last + Periods{1});
    const Periods passed = now - last;
    last = now;

    bool needsRepaint = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      state_->forward(event, platform);
      // Window events, such as being uncovered or resized, can leave the screen out of date
      // although the stage is unchanged.
      needsRepaint = needsRepaint || event.type == SDL_WINDOWEVENT;
    }
    // A gap of up to one second is played in full; a longer one counts as a single frame.
    platform.tick(passed > longestFrame ? 1 : static_cast<int>(passed.count()));
    // Events and ticks go on while suspended, so that the event to resume can arrive; only the
    // drawing stops.
    if (platform.isSuspended()) continue;
    // A still screen costs nothing to show.
    if (!state_->renderer.compose(platform.stage) && !needsRepaint) continue;
    // `compose` stands first in the test above, so it has run by now even when a window event
    // alone calls for the repaint.
    state_->renderer.submit();
    SDL_RenderPresent(state_->renderer.sdl());
  }
}

UnixTime Window::wallClock() const { return std::time(nullptr); }
Extent Window::pixelSize() const { return state_->renderer.pixelSize(); }
AudioOutput* Window::audioOutput() { return state_->mixer.get(); }
// Overrides the hint from the constructor, which leaves the screen saver on.
void Window::keepScreenAwake() { SDL_DisableScreenSaver(); }
double Window::textureMemory() const { return state_->renderer.textureMegabytes(); }

void Window::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) warn(SdlError("cannot open the link").what());
}

void Window::setTextInput(std::optional<Bounds> field) {
  if (!field) return SDL_StopTextInput();
  // SDL wants the field in window points, to put the input method's list of candidates beside it.
  const Bounds box = state_->toWindow()(*field);
  SDL_Rect rect{static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
                static_cast<int>(box.height())};
  // Set before input starts, so that the list has its place from the first key.
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

}  // namespace pelloran
