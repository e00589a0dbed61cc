// What the platform needs of the machine it runs on: the real window, or the driver in its place.
#pragma once

#include <optional>
#include <string>

#include "platform/Calendar.h"
#include "platform/Geometry.h"

namespace pelloran {

class AudioOutput;

class Host {
 public:
  virtual ~Host() = default;

  virtual UnixTime wallClock() const = 0;
  // The size of the screen in pixels.
  virtual Extent pixelSize() const = 0;
  virtual void openURL(const std::string& url) = 0;
  // Null without a sound device.
  virtual AudioOutput* audioOutput() { return nullptr; }
  // Where on the stage text is being typed; nothing when none is.
  virtual void setTextInput(std::optional<Bounds> /*field*/) {}
  virtual void keepScreenAwake() {}
  // Megabytes of pictures held for drawing.
  virtual double textureMemory() const { return 0; }
};

}  // namespace pelloran
