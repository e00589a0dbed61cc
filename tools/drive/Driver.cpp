/*
 * Plays the part of the host for a Platform and advances it by hand, one tick at a time. Input is
 * posted and then followed by a tick, waiting is nothing but ticks, and the wall clock is worked
 * out from the number of ticks run, so no real time enters into it. What is on the stage is read
 * back as sightings, which serve both to find things to tap and to tell when something has
 * appeared. Drawing and sound output are set up only on request.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/Directories.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/Offscreen.h"

namespace pelloran {
namespace {

// Rounds up, so 12.3 periods take 13 ticks. The small amount taken off keeps a rounding error from
// costing a tick: 12.0000000001 still gives 12.
int ticksIn(double time) { return static_cast<int>(std::ceil(time * framesPerSecond / 1000 - 1e-6)); }

std::string quoted(std::string_view name) { return '"' + std::string(name) + '"'; }

// Row by row from the top, and from the left within a row. Things whose middles lie within the
// height of a row's first thing belong to that row.
void sortForReading(std::vector<Sighting>& things) {
  std::ranges::stable_sort(things, {}, [](const Sighting& s) { return s.bounds.centre().y; });
  for (auto row = things.begin(); row != things.end();) {
    const double bottom = row->bounds.bottom;
    // If the first thing spans 10 to 30, one with its middle at 28 joins the row and one at 31
    // starts the next. The search begins after the first thing, so a row is never empty.
    const auto next =
        std::find_if(row + 1, things.end(), [&](const Sighting& s) { return s.bounds.centre().y > bottom; });
    std::ranges::stable_sort(row, next, {}, [](const Sighting& s) { return s.bounds.centre().x; });
    row = next;
  }
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  // Host is a private base, so the conversion has to be made here; inside make_unique it would not
  // be allowed.
  platform_ = std::make_unique<Platform>(static_cast<Host&>(*this),
                                         Files(resourceDirectory(), options_.documents), options_.size);
  platform_->audio.onAudible = [this](std::string_view path) { sounds_.emplace_back(path); };
}

// Defined here because the header only declares Offscreen, and its unique_ptr needs the whole type
// to delete it.
Driver::~Driver() = default;

UnixTime Driver::wallClock() const { return options_.time + periods_ / framesPerSecond; }

Extent Driver::pixelSize() const {
  return {options_.size.width * options_.scale, options_.size.height * options_.scale};
}

void Driver::tick(int count) {
  for (int i = 0; i < count; ++i) {
    ++periods_;
    platform_->tick();
  }
}

void Driver::wait(double time) { tick(ticksIn(time)); }

bool Driver::hasShown(std::string_view name) const {
  // A scene or overlay that matches but is still changing counts as not shown, whatever else bears
  // the name.
  if (scene() == name || overlay() == name) return !platform_->scenes.isChanging();
  return sees(name);
}

void Driver::until(std::string_view name, double timeout) {
  // The check comes before each tick and once more after the last, so a timeout of 0 still
  // succeeds if the thing is already there.
  for (int left = ticksIn(timeout); !hasShown(name); --left) {
    if (left <= 0) throw DriverError(quoted(name) + " did not appear; the scene is " + quoted(scene()));
    tick();
  }
}

void Driver::send(InputEvent event) {
  platform_->post(std::move(event));
  // The tick follows at once, so two events sent this way never share one: a tap takes two ticks,
  // a key two.
  tick();
}

void Driver::down(Point at) { send(PointerEvent{TouchPhase::began, at}); }
void Driver::move(Point at) { send(PointerEvent{TouchPhase::moved, at}); }
void Driver::up(Point at) { send(PointerEvent{TouchPhase::ended, at}); }

void Driver::tap(Point at) {
  down(at);
  up(at);
}

void Driver::press(std::string_view name, std::optional<int> nth) {
  std::vector<Sighting> found = named(name);
  if (found.empty()) throw DriverError(quoted(name) + " is not visible; the scene is " + quoted(scene()));
  // Sightings run from bottom to top, so the last is the topmost. Sorting into reading order would
  // lose that, hence it is done only for an nth.
  if (!nth) return tap(found.back().visible.centre());
  if (*nth < 1 || *nth > std::ssize(found)) {
    throw DriverError("only " + std::to_string(found.size()) + " of " + quoted(name) + " are visible");
  }
  sortForReading(found);
  tap(found[*nth - 1].visible.centre());
}

void Driver::drag(Point from, Point to, double time) {
  down(from);
  const int steps = std::max(1, ticksIn(time));
  // With three steps the moves land at 1/3, 2/3 and the end itself, so the finger is at its goal
  // before it lifts.
  for (int step = 1; step <= steps; ++step) move(from + (to - from) * (static_cast<double>(step) / steps));
  up(to);
}

void Driver::type(std::string_view text) { send(TextEvent{std::string(text)}); }

void Driver::key(Key key) {
  send(KeyEvent{key, true});
  send(KeyEvent{key, false});
}

void Driver::suspend() { send(ApplicationEvent::suspend); }
void Driver::resume() { send(ApplicationEvent::resume); }

std::vector<Sighting> Driver::sightings() const { return pelloran::sightings(platform_->stage); }

std::vector<Sighting> Driver::named(std::string_view name) const {
  return pelloran::sightings(platform_->stage, name);
}

std::vector<Sighting> Driver::find(std::string_view name) const {
  std::vector<Sighting> found = named(name);
  sortForReading(found);
  return found;
}

std::vector<std::string> Driver::takeSounds() { return std::exchange(sounds_, {}); }
std::vector<std::string> Driver::takeOpened() { return std::exchange(opened_, {}); }

Offscreen& Driver::screen() {
  if (!screen_) screen_ = std::make_unique<Offscreen>(platform_->files, pixelSize());
  return *screen_;
}

void Driver::connectSound() {
  mixer_ = openMixer();
  // The audio gets a bare pointer and the driver keeps ownership. `mixer_` is declared before
  // `platform_`, so it is destroyed after it.
  platform_->audio.setOutput(mixer_.get());
}

void Driver::shot(const std::string& file) {
  screen().draw(platform_->stage);
  if (!screen().savePNG(file)) throw DriverError("cannot write " + file);
}

}  // namespace pelloran
