// The sliding paper doors behind which a quest battle is entered and left. Nothing beneath can be
// touched from the start of `close` to the end of `open`.
#pragma once

#include "platform/audio/Audio.h"
#include "platform/display/Group.h"

namespace pelloran {

class Door {
 public:
  Door(const Group& parent, Audio& audio);

  void close(Callback onClosed) const;
  void open() const;

 private:
  void slide(double from, double to, Easing easing, Callback onComplete) const;

  Audio& audio_;
  Group view_;
  Node cover_;
  Image left_, right_;
};

}  // namespace pelloran
