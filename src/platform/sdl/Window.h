// The real window, and the loop that runs a platform in it thirty times a second.
#pragma once

#include <memory>

#include "platform/Host.h"

namespace pelloran {

class Files;
class Platform;

struct WindowParam {
  const char* title;
  const char* icon;  // within the resource directory
  Extent contentSize;
};

class Window : public Host {
 public:
  // Throws when there is no display.
  Window(const Files& files, const WindowParam& param);
  ~Window() override;

  // Returns once the app has exited. Closing the window, SIGTERM and SIGINT suspend it first.
  void run(Platform& platform);

  UnixTime wallClock() const override;
  Extent pixelSize() const override;
  void openURL(const std::string& url) override;
  AudioOutput* audioOutput() override;
  void setTextInput(std::optional<Bounds> field) override;
  void keepScreenAwake() override;
  double textureMemory() const override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pelloran
