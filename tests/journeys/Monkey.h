// A player with no plan. It taps, drags, stirs, types, presses back, suspends and restarts at random, and
// throws MonkeyFault when the game breaks a promise or will not let it go on. A seed repeats a run exactly.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "drive/GameDriver.h"
#include "support/Sandbox.h"

namespace pelloran {

struct MonkeyFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Monkey {
 public:
  // With no saved game it starts from a first run.
  Monkey(int seed, std::optional<Cont> saved);

  // Makes gestures for at least that many ticks.
  void play(int ticks);
  // Only watches.
  void rest(int ticks);

  GameDriver& game() { return *game_; }
  int ticks() const { return ticks_; }
  // The screens and overlays that it has not seen come to rest yet.
  const std::set<std::string>& unvisited() const { return unvisited_; }

 private:
  // What changes when a screen answers a touch.
  struct Pulse {
    std::string scene, overlay;
    bool isUnlocked = false, isPaused = false;

    bool operator==(const Pulse&) const = default;
  };

  void makeGesture();
  void tap();
  void tapRepeatedly();
  void drag();
  void stir();
  void dawdle();
  void headForQuests();
  void fight();
  void type();
  void pressBack();
  void suspend();
  void restart();
  void enterItemHub();

  void launch();
  void post(TouchPhase phase, Point at);
  bool isOnTabs(Point at);
  void touch(TouchPhase phase, Point at);
  void stroke(Point from, Point to, int steps);
  Point aim();
  std::optional<Point> aimAtAnswer();
  std::optional<Point> aimAtSomething(bool onlyButtons);
  Point anywhere();
  bool chance(int percent) { return random_.between(1, 100) <= percent; }
  void note(const std::string& gesture, std::optional<Point> at = {});

  // After every tick.
  void watch();
  void checkPurse();
  void checkSave();
  void checkProgress();
  Pulse takePulse();
  // Whether a restart or a tab would be an escape from a screen that has still to prove that it works.
  bool mayQuit() const;
  bool mayUseTabs() const;
  [[noreturn]] void fail(const std::string& fault) const;

  Services& services() { return game_->app().services(); }

  const int seed_;
  const std::optional<Cont> saved_;
  Random random_;
  TemporaryDirectory documents_;
  UnixTime time_ = DriverOptions{}.time;
  std::optional<GameDriver> game_;

  int ticks_ = 0, answeredAt_ = 0, arrivedAt_ = 0;
  Pulse pulse_;
  std::string lastSave_;
  std::set<std::string> unvisited_;
  std::map<std::string, int> timesAimedAt_;  // by screen and name
  std::deque<std::string> lastGestures_;
};

}  // namespace pelloran
