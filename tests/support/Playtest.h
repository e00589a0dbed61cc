// The whole game, freshly installed, for testing a screen without walking the road to it:
//
//   cont().money = 5000;
//   enter(to::Queen{});
//   press("hpUp_def_10834");
//   answer(str::yes);
#pragma once

#include "drive/GameDriver.h"
#include "support/Sandbox.h"

namespace pelloran {

class Playtest : private TemporaryDirectory, public GameDriver {
 public:
  Playtest() : GameDriver({.documents = path()}) {}

  const std::string& documents() const { return path(); }
  Services& services() { return app().services(); }
  Cont& cont() { return services().cont(); }

  // Goes straight to a screen, with the header, the banner and the back key as the title leaves them.
  void enter(const Destination& destination);
  // Waits for a dialog, presses that answer and lets whatever follows come to rest.
  void answer(std::string_view label);
  // Long enough for a pop, the spinner and a change of screen.
  void settle() { wait(800); }
};

}  // namespace pelloran
