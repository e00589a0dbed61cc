// What the outside world tells the platform. Events wait in a queue for the next tick.
#pragma once

#include <string>
#include <variant>

#include "platform/input/Touch.h"

namespace pelloran {

struct PointerEvent {
  TouchPhase phase;
  Point at;
};

enum class Key { back, enter, backspace };

struct KeyEvent {
  Key key;
  bool isDown;
};

struct TextEvent {
  std::string text;
  bool isComposing = false;  // the input method is still working on it
};

// Closing the app sends `suspend`, then `exit`.
enum class ApplicationEvent { suspend, resume, exit };

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, ApplicationEvent>;

}  // namespace pelloran
