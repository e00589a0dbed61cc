/*
 * Plays through the screen alone: it waits for a control to appear, presses it and pauses as a
 * person would. `touch` is the basic step, and ends in `rest`, which waits until input is taken
 * again and clears adverts and notices out of the way. Paging, picking and going home are built
 * from these. A wait beyond `patience`, or a search that comes to its end, throws a `DriverError`
 * naming the scene.
 */
#include "campaign/Player.h"

#include <algorithm>

#include "gen/catalog/str.h"
#include "scene/Screen.h"
#include "scene/battle/GameScene.h"

namespace pelloran {
namespace {

constexpr double reactionTime = 600;  // ms from one menu touch to the next
// The step, in ms, at which a locked screen is looked at again.
constexpr double glance = 100;
constexpr double patience = 30'000;
constexpr int ticksInADay = 24 * 60 * 60 * g::maxFps;

constexpr char closeAdvert[] = "pekeInCircle_def_4040";
constexpr Point swipeFrom{g::CW / 2, 120};  // within every list
constexpr double swipeLength = 120;
constexpr Point besideEverything{g::CW - 8, g::CH / 2};

std::vector<std::string> textsOf(const std::vector<Sighting>& screen) {
  std::vector<std::string> texts;
  for (const Sighting& seen : screen) {
    if (seen.kind == Sighting::Kind::text) texts.push_back(seen.name);
  }
  return texts;
}

bool standsOver(const Sighting& caption, const Sighting& icon) {
  const Bounds& below = icon.bounds;
  // The caption's centre must lie in the half icon height above the icon: for a top of 100 and a
  // height of 40, between 80 and 100.
  return Bounds{below.left, below.top - below.height() / 2, below.right, below.top}.contains(
      caption.bounds.centre());
}

// What lies on the topmost panel at the height of the lists, and so not the list beneath an overlay.
std::vector<Sighting> foreground(std::vector<Sighting> screen) {
  const auto isPanel = [](const Sighting& seen) {
    return seen.bounds.contains(swipeFrom) && seen.bounds.width() > g::CW / 2 &&
           seen.bounds.height() > g::CH / 2;
  };
  // The search runs from the back, and `base()` points just past the panel it finds, so the panel
  // and all before it go. Without a panel nothing is erased.
  screen.erase(screen.begin(), std::find_if(screen.rbegin(), screen.rend(), isPanel).base());
  return screen;
}

}  // namespace

Player::Player(UnixTime installed) : Playtest(installed) {
  launch();
  until(to::Tutorial::id);
  rest();
  closeOverlay();
}

// Throws `std::bad_cast` when the current scene is no battle.
Game& Player::battle() { return dynamic_cast<GameScene&>(*platform().scenes.current()).game(); }

double Player::timePlayed() { return static_cast<double>(platform().stage.clock().periods()) / g::maxFps; }

void Player::start(std::string_view control) {
  until(control, patience);
  press(control);
}

void Player::touch(std::string_view control) {
  start(control);
  rest();
}

void Player::touchAt(Point at) {
  tap(at);
  rest();
}

bool Player::isScreenReady() {
  const auto& scenes = platform().scenes;
  // An overlay is asked before the scene beneath it. The cast gives null for anything that is not
  // a `Screen`, which then counts as not ready.
  const auto* screen = dynamic_cast<Screen*>(scenes.overlay() ? scenes.overlay() : scenes.current());
  return screen && screen->isTapEnabled() && !scenes.isChanging() && !sees("fusuma_left_286320");
}

void Player::rest() {
  wait(reactionTime);
  // A "yes" button also ends the wait, since a notice must be answered before the screen can
  // become ready.
  for (double waited = 0; !isScreenReady() && !sees(str::yes); waited += glance) {
    if (waited > patience) throw DriverError("the screen stays locked; the scene is " + scene());
    wait(glance);
  }
  // `touch` rests in its turn, so several adverts or notices in a row are cleared by recursion.
  if (sees(closeAdvert)) touch(closeAdvert);
  if (sees(str::resetDairy) || sees(str::payReword)) agree();
}

void Player::agree() { touch(str::yes); }

void Player::tapThrough(const std::function<bool()>& isOver) {
  // The comma makes each round wait before it asks whether the show is over.
  for (double waited = 0; wait(reactionTime), !isOver(); waited += reactionTime) {
    if (waited > patience) throw DriverError("the show does not end; the scene is " + scene());
    sees("skip_def_8834") ? press("skip_def_8834") : tap(besideEverything);
  }
}

void Player::closeOverlay() {
  if (!overlay().empty()) touch("tab_peke_def_6038");
}

void Player::goHome(std::string_view tab) {
  closeOverlay();
  while (!TabBar::homeOf(scene())) {
    const std::string left = scene();
    back();
    rest();
    // A step back that changes nothing would otherwise repeat for ever.
    if (scene() == left) throw DriverError("there is no way back from " + left);
  }
  if (const std::string unselected = std::string(tab) + "_def_7856"; sees(unselected)) touch(unselected);
}

// False when there is no such page.
bool Player::turnPage(double direction) {
  const std::vector<std::string> before = textsOf(sightings());
  drag(swipeFrom, swipeFrom - Point{direction * swipeLength, 0});
  rest();
  // A page that reads the same after the drag is taken for the end of the list.
  return textsOf(sightings()) != before;
}

void Player::leafThrough(const std::function<bool()>& visit) {
  while (turnPage(-1)) continue;
  // The list now stands at its first page, so each page is visited once, in order.
  while (!visit()) {
    if (!turnPage(+1)) throw DriverError("the list of " + scene() + " lacks what is looked for");
  }
}

void Player::pick(const CardLook& card) {
  // Lives outside the visit, so that twins on earlier pages are counted too.
  int toPass = card.twinsBefore;
  leafThrough([&] {
    const std::vector<Sighting> list = foreground(sightings());
    for (const Sighting& icon : find(std::string(card.type) + "_icon_4040")) {
      const auto isItsOwn = [&](const Sighting& text) {
        return text.name == card.caption && standsOver(text, icon);
      };
      // Only a card with the right caption uses up the count: with two twins before it, the third
      // match is touched.
      if (std::ranges::none_of(list, isItsOwn) || toPass-- > 0) continue;
      touchAt(icon.visible.centre());
      return true;
    }
    return false;
  });
}

void Player::sleep() {
  suspend();
  // The day passes while the game is suspended.
  tick(ticksInADay);
  resume();
  takeSounds();
}

}  // namespace pelloran
