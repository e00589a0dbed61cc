// The strip along the bottom of the demonstration. A tap on a released special attack fires it at once,
// and a box tells its name, its power and its knock-back.
#pragma once

#include "bookParam/KamehamehaBook.h"

namespace pelloran {

class LaunchPad;
class Sounds;
struct Services;

class KamehamehaPicker {
 public:
  KamehamehaPicker(Services& services, const Group& parent, LaunchPad& pad);

 private:
  void onChosen(const KamehamehaTypeRow& row);

  Sounds& sounds_;
  LaunchPad& pad_;
  Owned<Image> backdrop_;
  KamehamehaBook strip_;
  Owned<Group> detail_;
};

}  // namespace pelloran
