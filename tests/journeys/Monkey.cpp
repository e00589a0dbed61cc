#include "journeys/Monkey.h"

#include <cmath>
#include <numbers>

#include "defenseGame/deck/DeckBar.h"
#include "gen/catalog/str.h"
#include "gen/save/Data.h"
#include "scene/Screen.h"
#include "script/rules/initData.h"
#include "support/destinations.h"
#include "support/savedGames.h"

namespace pelloran {
namespace {

constexpr int second = framesPerSecond, minute = 60 * second;  // in ticks
// A screen that has not answered for this long is not left by a tab, and then not by quitting either. One
// that still does not answer is stuck; so is one that answers but cannot be left.
constexpr int silenceBeforeNoTabs = 2 * second, silenceBeforeNoQuitting = 20 * second;
constexpr int longestSilence = 5 * minute;
constexpr int stayBeforeNoQuitting = 2 * minute, longestStay = 20 * minute;

constexpr Bounds tabArea{0, g::CH - 106, g::CW, g::CH - 50};
constexpr std::string_view interstitialHeader = "ad_48021", drumArrow = "rollingArrow_162162";
constexpr Point questTab{g::CW / 10, tabArea.centre().y}, specialAttackButton{30, 207};
constexpr std::size_t gesturesRemembered = 16;
constexpr UnixTime hour = 3600;
constexpr UnixTime timesAway[] = {1, 1, 60, hour, 20 * hour, 400 * 24 * hour, -30 * hour};
constexpr const char* typings[] = {"a", "ぽち", "寿限無寿限無五劫", " ", "\"\\/%s{", "🍣", "\n"};

bool isButton(std::string_view name) {
  return name.find("_def_") != name.npos || name.find("Btn") != name.npos;
}

}  // namespace

Monkey::Monkey(int seed, std::optional<Cont> saved) : seed_(seed), saved_(std::move(saved)), random_(seed) {
  for (const Destination& destination : everyDestination()) unvisited_.emplace(idOf(destination));
  if (saved_) installSave(documents_.path(), *saved_);
  time_ += seed;
  launch();
}

void Monkey::play(int ticks) {
  for (const int end = ticks_ + ticks; ticks_ < end;) {
    makeGesture();
    if (game_->platform().hasExited()) restart();
    // Mostly it lets things settle, but often enough it is in the middle of them.
    if (chance(60)) rest(random_.between(1, 12));
  }
}

void Monkey::rest(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    game_->tick();
    watch();
  }
}

// The gestures.

void Monkey::makeGesture() {
  const std::string& scene = game_->scene();
  const bool isFighting = scene == to::Game::id && !services().dialogs.isShow();
  const bool isInHub = scene == to::Chara::id && pulse_.isUnlocked && !services().dialogs.isShow();
  const struct {
    void (Monkey::*make)();
    int weight;
  } gestures[] = {
      {&Monkey::tap, 700},
      {&Monkey::tapRepeatedly, 50},
      {&Monkey::drag, 110},
      {&Monkey::stir, game_->sees(drumArrow) ? 300 : 10},
      {&Monkey::dawdle, 20},
      {&Monkey::fight, isFighting ? 4000 : 0},
      {&Monkey::headForQuests, TabBar::homeOf(scene) && scene != to::Quest::id ? 40 : 0},
      {&Monkey::type, 50},
      {&Monkey::suspend, 12},
      {&Monkey::pressBack, mayQuit() ? 4 : 0},
      {&Monkey::restart, mayQuit() ? 1 : 0},
      {&Monkey::enterItemHub, isInHub && mayUseTabs() ? 30 : 0},
  };
  int total = 0;
  for (const auto& gesture : gestures) total += gesture.weight;
  int roll = random_.between(1, total);
  for (const auto& [make, weight] : gestures) {
    if ((roll -= weight) <= 0) return (this->*make)();
  }
}

void Monkey::tap() {
  const Point at = aim();
  note("tap", at);
  // A quick finger is down and up within one tick.
  if (chance(30)) {
    post(TouchPhase::began, at);
  } else {
    touch(TouchPhase::began, at);
  }
  if (chance(10)) rest(random_.between(1, second));
  touch(TouchPhase::ended, at);
}

// Several taps within a tick or two, as after a slow frame: on one thing, or on several.
void Monkey::tapRepeatedly() {
  Point at = aim();
  for (int taps = random_.between(2, 4); taps > 0; --taps) {
    note("quick tap", at);
    post(TouchPhase::began, at);
    post(TouchPhase::ended, at);
    if (chance(50)) at = aim();
    rest(random_.between(0, 1));
  }
  rest(1);
}

void Monkey::drag() {
  const Point from = aim();
  const Point to = chance(50) ? anywhere() : from + Point{1.0 * random_.between(-400, 400), 0};
  note("drag from", from);
  stroke(from, to, random_.between(1, 10));
}

// Round and round, which is how a drum is turned.
void Monkey::stir() {
  constexpr int stepsToATurn = 8;
  const Point centre = aim();
  const double radius = random_.between(10, 90);
  const double step = (chance(80) ? 2 : -2) * std::numbers::pi / stepsToATurn;
  const int steps = random_.between(2, 4 * stepsToATurn);
  const auto at = [&](int i) { return centre + Point{std::cos(i * step), std::sin(i * step)} * radius; };
  note("stir about", centre);
  touch(TouchPhase::began, at(0));
  for (int i = 1; i <= steps; ++i) touch(TouchPhase::moved, at(i));
  touch(TouchPhase::ended, at(steps));
}

void Monkey::dawdle() {
  note("dawdle");
  rest(random_.between(second, 4 * second));
}

// Only one tab in five leads towards a battle.
void Monkey::headForQuests() {
  note("tap", questTab);
  stroke(questTab, questTab, 0);
}

// Without this it would hardly ever win.
void Monkey::fight() {
  note("fight");
  for (int slot = 1; slot <= g::charaDeckTotal; ++slot) {
    const Point at = DeckBar::slotCentre(slot);
    if (chance(80)) stroke(at, at + Point{chance(92) ? 30.0 : -30.0, 0}, 1);
    rest(random_.between(0, 10));
  }
  stroke(specialAttackButton, specialAttackButton, 0);
  rest(random_.between(1, 3 * second));
}

void Monkey::type() {
  note("type");
  if (chance(60)) {
    const char* text = typings[random_.between(1, std::size(typings)) - 1];
    game_->platform().post(TextEvent{text, chance(20)});
    rest(1);
  } else {
    game_->key(chance(50) ? Key::enter : Key::backspace);
  }
}

void Monkey::pressBack() {
  note("back");
  game_->key(Key::back);
}

// Sometimes with a finger still on the screen.
void Monkey::suspend() {
  const std::optional<Point> finger = chance(30) ? std::optional(aim()) : std::nullopt;
  note("suspend", finger);
  if (finger) touch(TouchPhase::began, *finger);
  game_->suspend();
  rest(random_.between(1, 5));
  game_->resume();
  if (finger) touch(TouchPhase::ended, *finger);
}

// Killed, or closed in good order. Now and then the first save comes back, which it may have spent or reset.
void Monkey::restart() {
  note("restart");
  if (chance(50)) game_->suspend();
  checkSave();
  time_ = game_->platform().now() + timesAway[random_.between(1, std::size(timesAway)) - 1];
  if (saved_ && chance(30)) installSave(documents_.path(), *saved_);
  launch();
}

// Nothing leads there.
void Monkey::enterItemHub() {
  note("enter the item hub");
  if (auto* hub = dynamic_cast<Screen*>(game_->platform().scenes.current())) hub->leave(to::Item{});
  rest(1);
}

void Monkey::launch() {
  game_.emplace(DriverOptions{.documents = documents_.path(), .time = time_});
  answeredAt_ = arrivedAt_ = ticks_;
  pulse_ = {};
}

// The platform ignores the rest of a touch whose beginning is held back.
void Monkey::post(TouchPhase phase, Point at) {
  if (phase == TouchPhase::began && !mayUseTabs() && isOnTabs(at)) return;
  game_->platform().post(PointerEvent{phase, at});
}

bool Monkey::isOnTabs(Point at) {
  return tabArea.contains(at) && TabBar::homeOf(game_->scene()) && !services().dialogs.isShow() &&
         !game_->sees(interstitialHeader);
}

void Monkey::touch(TouchPhase phase, Point at) {
  post(phase, at);
  rest(1);
}

void Monkey::stroke(Point from, Point to, int steps) {
  touch(TouchPhase::began, from);
  for (int step = 1; step <= steps; ++step)
    touch(TouchPhase::moved, from + (to - from) * (1.0 * step / steps));
  touch(TouchPhase::ended, to);
}

// Where to touch.

Point Monkey::aim() {
  std::optional<Point> at;
  if (services().dialogs.isShow() && chance(70)) at = aimAtAnswer();
  if (!at && chance(90)) at = aimAtSomething(chance(50));
  return at ? *at : anywhere();
}

std::optional<Point> Monkey::aimAtAnswer() {
  const std::vector<Sighting> answers = game_->find(chance(pulse_.isPaused ? 30 : 70) ? str::yes : str::no);
  return answers.empty() ? std::nullopt : std::optional(answers.back().visible.centre());
}

// Of a few things in sight, the one it has tried least on this screen: that is what takes it deep.
std::optional<Point> Monkey::aimAtSomething(bool onlyButtons) {
  std::vector<Sighting> things = game_->sightings();
  if (onlyButtons) std::erase_if(things, [](const Sighting& thing) { return !isButton(thing.name); });
  if (things.empty()) return std::nullopt;

  const auto timesAimedAt = [this](const Sighting* thing) -> int& {
    return timesAimedAt_[game_->scene() + game_->overlay() + thing->name];
  };
  const Sighting* chosen = nullptr;
  for (int looks = random_.between(1, 3); looks > 0; --looks) {
    const Sighting* thing = &things[random_.between(1, static_cast<int>(things.size())) - 1];
    if (!chosen || timesAimedAt(thing) < timesAimedAt(chosen)) chosen = thing;
  }
  ++timesAimedAt(chosen);
  return chosen->visible.centre();
}

// The letterbox around the screen included.
Point Monkey::anywhere() {
  constexpr double margin = 10;
  return {random_.fraction() * (g::CW + 2 * margin) - margin,
          random_.fraction() * (g::CH + 2 * margin) - margin};
}

void Monkey::note(const std::string& gesture, std::optional<Point> at) {
  std::string line = std::to_string(ticks_) + " " + game_->scene() + " " + game_->overlay() + ": " + gesture;
  if (at) line += " " + std::to_string(std::lround(at->x)) + " " + std::to_string(std::lround(at->y));
  lastGestures_.push_back(std::move(line));
  if (lastGestures_.size() > gesturesRemembered) lastGestures_.pop_front();
}

// The promises.

void Monkey::watch() {
  ++ticks_;
  game_->takeSounds();
  checkPurse();
  checkSave();
  checkProgress();
}

void Monkey::checkPurse() {
  const Cont& cont = services().cont();
  if (cont.money < 0 || cont.gachaItem < 0 || cont.evolutionItem < 0 || cont.bonusTicketItem < 0) {
    fail("overdrawn");
  }
}

void Monkey::checkSave() {
  std::string text = game_->platform().files.readDocument("data").value_or("");
  if (text == lastSave_) return;
  const std::optional<SavedGame> saved = Data::decode(text);
  if (!saved || !rules::fitsCatalogues(saved->cont)) fail("damaged save: " + text);
  lastSave_ = std::move(text);
}

void Monkey::checkProgress() {
  Pulse pulse = takePulse();
  if (!game_->platform().scenes.isChanging()) {
    unvisited_.erase(pulse.overlay.empty() ? pulse.scene : pulse.overlay);
  }
  if (pulse.scene != pulse_.scene) arrivedAt_ = ticks_;
  if (pulse != pulse_) answeredAt_ = ticks_;
  pulse_ = std::move(pulse);
  if (ticks_ - answeredAt_ > longestSilence) fail("stuck: the screen answers no touch");
  if (ticks_ - arrivedAt_ > longestStay) fail("stuck: the screen cannot be left");
}

// A control that acts lowers the touch lock, and a screen that has finished with it raises the lock again.
// With the lock left down, or a cover in the way, neither happens. A battle has its pause instead.
Monkey::Pulse Monkey::takePulse() {
  const SceneManager& scenes = game_->platform().scenes;
  const auto* screen = dynamic_cast<const Screen*>(scenes.overlay() ? scenes.overlay() : scenes.current());
  return {.scene = game_->scene(),
          .overlay = game_->overlay(),
          .isUnlocked = screen && screen->isTapEnabled(),
          .isPaused = game_->scene() == to::Game::id && services().dialogs.isShow()};
}

bool Monkey::mayQuit() const {
  return ticks_ - answeredAt_ < silenceBeforeNoQuitting && ticks_ - arrivedAt_ < stayBeforeNoQuitting;
}

bool Monkey::mayUseTabs() const { return ticks_ - answeredAt_ < silenceBeforeNoTabs; }

void Monkey::fail(const std::string& fault) const {
  std::string report =
      fault + "\nseed " + std::to_string(seed_) + ", tick " + std::to_string(ticks_) + ", after:";
  for (const std::string& gesture : lastGestures_) report += "\n  " + gesture;
  throw MonkeyFault(report);
}

}  // namespace pelloran
