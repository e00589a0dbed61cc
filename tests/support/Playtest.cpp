/*
 * Drives the whole game out of a temporary directory, through the opening with launch or straight
 * to a screen with enter. Steps such as go, back and answer end by settling, so the next one finds
 * the screen at rest.
 */
#include "support/Playtest.h"

#include "gen/save/Data.h"
#include "support/savedGames.h"

namespace pelloran {

Playtest::Playtest(const Cont& saved, UnixTime time)
    : GameDriver({.documents = installSave(path(), saved), .time = time}) {}

Cont Playtest::savedCont() {
  return Data::decode(platform().files.readDocument("data").value()).value().cont;
}

void Playtest::launch() {
  until("skip_def_8834");
  press("skip_def_8834");
  until(to::Start::id);
  press("start_def_18864");
  until(to::Quest::id);
}

void Playtest::enter(const Destination& destination) {
  Services& game = services();
  // Only on the first entry, when no scene is up yet.
  if (scene().empty()) {
    until(to::Movie::id);
    game.ads.init();
    game.ads.show(AdSlot::banner_32050);
    game.heading.show();
    game.isBackKeyOK = true;
  }
  game.heading.updateAll();
  game.navigator.gotoScene(destination);
  tick();
  until(idOf(destination));
}

void Playtest::go(std::string_view control) {
  press(control);
  settle();
}

void Playtest::back() {
  std::string topmost;
  for (const Sighting& seen : sightings()) {
    // The last match wins, so with several back buttons in sight the one listed latest is pressed.
    if (seen.name.starts_with("backBtn_") || seen.name.starts_with("mBackBtn_")) topmost = seen.name;
  }
  if (topmost.empty()) throw DriverError("there is no back button");
  go(topmost);
}

void Playtest::swipeLeft(double y) {
  drag({400, y}, {200, y});
  settle();
}

void Playtest::doubleTap(std::string_view name) {
  // Found once for both taps, as the first may already change the screen.
  const Point at = find(name).at(0).visible.centre();
  tap(at);
  tap(at);
  settle();
}

void Playtest::answer(std::string_view label) {
  until(label, 2000);
  go(label);
}

}  // namespace pelloran
