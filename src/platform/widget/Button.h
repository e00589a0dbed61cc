// A picture that sinks under the finger and acts when released on.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/display/Group.h"

namespace pelloran {

// A frame of a sheet, or the path of a picture file.
using ButtonFace = std::variant<Frame, std::string>;

struct ButtonParam {
  ButtonFace defaultFace;
  ButtonFace overFace;
  Point at;
  std::optional<Extent> size;  // absent: the frame size, or the file's own
  Callback onPress;            // a touch began on it
  Callback onRelease;          // that touch ended on it; one that slid off or was cancelled does nothing
};

// It consumes the touches and taps that reach it, also while disabled.
class Button : public Image {
 public:
  Button() = default;
  Button(const Group& parent, ButtonParam param);

  void setEnabled(bool isEnabled) const;
  bool isEnabled() const;

 private:
  std::shared_ptr<bool> isEnabled_;
};

}  // namespace pelloran
