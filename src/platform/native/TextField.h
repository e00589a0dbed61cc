// One line of typed text, drawn above the stage. It has the keyboard from its making to its end.
#pragma once

#include <functional>
#include <string>

#include "platform/display/Group.h"
#include "platform/input/InputEvent.h"

namespace pelloran {

class Platform;

class TextField {
 public:
  // `centre` is on the stage.
  TextField(Platform& platform, Point centre, Extent size);
  TextField(const TextField&) = delete;
  TextField& operator=(const TextField&) = delete;
  ~TextField();

  // UTF-8, never cut short, without what the input method is still composing.
  const std::string& text() const { return text_; }
  Bounds bounds() const { return frame_.stageBounds(); }

  std::function<void(const std::string& text)> onEdit;
  Callback onSubmit;  // the enter key

  // For the platform's own use.
  void type(const TextEvent& event);
  void press(Key key);

 private:
  void reportEdit();
  void redraw();

  Platform& platform_;
  Owned<Group> view_;
  Shape frame_;
  Group line_;
  std::string text_, composition_;
};

}  // namespace pelloran
