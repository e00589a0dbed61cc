// Runs the platform on a virtual clock, as fast as it will go and with no window, and works it as a
// player does. GameDriver puts the game on it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "platform/display/Sighting.h"

namespace pelloran {

class Offscreen;

struct DriverOptions {
  std::string documents;
  UnixTime time = 1767268800;  // noon on the first of January 2026, UTC
  double scale = 2;            // pixels to a unit in screenshots
  Extent size = config::contentSize;
};

// A command could not be carried out. The message says why.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A name is a scene id, a frame's name, a picture's path or a whole text. Times are in ms.
class Driver : private Host {
 public:
  explicit Driver(DriverOptions options);
  ~Driver() override;

  Platform& platform() { return *platform_; }

  void tick(int count = 1);
  void wait(double time);
  // Runs until that scene or overlay has been shown, or that picture or text is visible.
  void until(std::string_view name, double timeout = 60000);

  // Each phase takes a tick.
  void down(Point at);
  void move(Point at);
  void up(Point at);
  void tap(Point at);
  // Taps the centre of the topmost picture or text of that name, or of the nth (from 1) in reading order.
  void press(std::string_view name, std::optional<int> nth = {});
  void drag(Point from, Point to, double time = 200);
  void type(std::string_view text);
  void key(Key key);
  void suspend();
  void resume();

  // What is on the screen, bottom to top.
  std::vector<Sighting> sightings() const;
  // Those of one name, in reading order.
  std::vector<Sighting> find(std::string_view name) const;
  bool sees(std::string_view name) const { return !find(name).empty(); }
  const std::string& scene() const { return platform_->scenes.currentId(); }
  const std::string& overlay() const { return platform_->scenes.overlayId(); }
  // What was played, and opened, since the last time each was asked for.
  std::vector<std::string> takeSounds();
  std::vector<std::string> takeOpened();

  // Draws the screen into a PNG file.
  void shot(const std::string& file);
  // The game's own renderer without a window, made when first needed.
  Offscreen& screen();
  // Sends what is played from now on through the real mixer, for measuring what sound costs.
  void connectSound();

 private:
  UnixTime wallClock() const override;
  Extent pixelSize() const override;
  void openURL(const std::string& url) override { opened_.push_back(url); }
  void send(InputEvent event);
  std::vector<Sighting> named(std::string_view name) const;
  bool hasShown(std::string_view name) const;

  DriverOptions options_;
  std::unique_ptr<Offscreen> screen_;
  std::unique_ptr<AudioOutput> mixer_;
  std::unique_ptr<Platform> platform_;
  std::vector<std::string> sounds_, opened_;
  std::int64_t periods_ = 0;  // the wall clock runs on while the game is suspended
};

}  // namespace pelloran
