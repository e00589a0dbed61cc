// Someone who has just installed the game and works it at a human pace: a look at the screen, a touch,
// and a wait until the game is ready for the next. The progress can be read, but never written.
#pragma once

#include <functional>
#include <string_view>

#include "support/Playtest.h"

namespace pelloran {

class Game;

// A card of a list is known by its icon and the name written above it.
struct CardLook {
  std::string_view type;
  std::string_view caption;
  int twinsBefore = 0;  // cards that look the same and come earlier
};

class Player : private Playtest {
 public:
  // Watches the start of the opening, and ends up at the quest home.
  explicit Player(UnixTime installed);

  using Playtest::back;
  using Playtest::drag;
  using Playtest::find;
  using Playtest::savedCont;
  using Playtest::scene;
  using Playtest::sees;
  using Playtest::sightings;
  using Playtest::tap;
  using Playtest::until;
  using Playtest::wait;

  const Cont& progress() { return cont(); }
  // The battle on the screen.
  Game& battle();
  // Seconds with the game in front, since it was installed.
  double timePlayed();

  // Waits for the control, presses it and rests.
  void touch(std::string_view control);
  // The same for one that starts a show, which is not waited for.
  void start(std::string_view control);
  void touchAt(Point at);
  // Waits until the screen takes touches or asks a question, closing any advert on the way.
  void rest();
  // Says yes to a question, or dismisses a notice.
  void agree();
  // Taps help pictures and result shows away.
  void tapThrough(const std::function<bool()>& isOver);
  bool isScreenReady();

  void closeOverlay();
  // Backs out of wherever it is, and takes that tab: "quest", "chara", "queen", "gacha" or "setting".
  void goHome(std::string_view tab);
  // Leafs through the list on the screen from its first page, until `visit` is satisfied with one.
  void leafThrough(const std::function<bool()>& visit);
  void pick(const CardLook& card);

  // Puts the game away until this time tomorrow.
  void sleep();

 private:
  bool turnPage(double direction);
};

}  // namespace pelloran
