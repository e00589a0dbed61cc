// The lottery drum with one prize inside. Turned by a drag or by `turn`, it throws a ball, and behind a
// flash the ball becomes the prize. It only shows: the prize is already in the saved game.
#pragma once

#include <optional>

#include "gen/Services.h"
#include "scene/gacha/GaragaraLsn.h"
#include "script/rules/gacha.h"

namespace pelloran {

class Garagara {
 public:
  struct Listener {
    Callback onTurned;    // it takes no more drags
    Callback onRevealed;  // the flash has faded
  };

  // `orgId` is the drawn fighter's or item's, and `at` the axle on the screen.
  Garagara(Services& services, const Group& parent, Point at, rules::Drum kind, const OrgId& orgId,
           Listener listener);
  Garagara(const Garagara&) = delete;
  Garagara& operator=(const Garagara&) = delete;

  // Turns by itself. Not after `onTurned`.
  void turn();

 private:
  void buildDrum();
  bool onDial(const Touch& touch);
  void turnByHand();
  void beginTurn();
  void throwBall();
  void reveal();
  void celebrate();
  void showPrize();
  void showName();

  Services& services_;
  rules::Drum kind_;
  rules::Prize prize_;
  Listener listener_;

  Owned<Group> view_;
  Group landing_, drum_, prompt_, effects_;  // bottom to top
  Image body_, handle_;
  Shape dial_, flash_;
  Group flight_;  // the ball and its shadow
  std::optional<GaragaraLsn> drag_;
  std::optional<Voice> rattle_;
};

}  // namespace pelloran
