// The whole game, freshly installed, for testing a screen without walking the road to it:
//
//   cont().money = 5000;
//   enter(to::Queen{});
//   press("hpUp_def_10834");
//   answer(str::yes);
//
// A journey starts it from a prepared save instead, and goes by touches alone from `launch` on.
#pragma once

#include "drive/GameDriver.h"
#include "support/Sandbox.h"

namespace pelloran {

class Playtest : private TemporaryDirectory, public GameDriver {
 public:
  explicit Playtest(UnixTime time) : GameDriver({.documents = path(), .time = time}) {}
  Playtest() : Playtest(DriverOptions{}.time) {}
  // With that progress in its save file.
  explicit Playtest(const Cont& saved, UnixTime time = DriverOptions{}.time);

  const std::string& documents() const { return path(); }
  Services& services() { return app().services(); }
  Cont& cont() { return services().cont(); }
  // What a restart would find.
  Cont savedCont();

  // Skips the opening and presses Start, which leads to the quest home.
  void launch();
  // Goes straight to a screen, with the header, the banner and the back key as the title leaves them.
  void enter(const Destination& destination);
  // Waits for a dialog, presses that answer and lets whatever follows come to rest.
  void answer(std::string_view label);
  // These three also let what follows come to rest: a press, the back button, and a page turned at that
  // height.
  void go(std::string_view control);
  void back();
  void swipeLeft(double y);
  // Two taps on the same spot, as fast as they can come.
  void doubleTap(std::string_view name);
  // Long enough for a pop, the spinner and a change of screen.
  void settle() { wait(800); }
};

}  // namespace pelloran
