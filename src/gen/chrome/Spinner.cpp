/*
 * A veil and a turning wheel cover the screen while `run` waits on a timer of its own view, then
 * takes them down and does the work.
 */
#include "gen/chrome/Spinner.h"

#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

constexpr double veilAlpha = 0.6;

// Three pictures, there and back.
constexpr SheetFrame wheelFrames[] = {
    {"loading_1", 2, 2, 64, 64, 64, 64},   {"loading_2", 2, 68, 64, 64, 64, 64},
    {"loading_3", 2, 134, 64, 64, 64, 64}, {"loading_4", 2, 68, 64, 64, 64, 64},
    {"loading_5", 2, 2, 64, 64, 64, 64},
};
constexpr ImageSheet wheelSheet{"gen/Spinner/spinner.png", 128, 256, wheelFrames};

}  // namespace

Spinner::Spinner(const Group& parent) : view_(parent.group()) {
  dimmer(view_, veilAlpha);
  wheel_ = BusySpinner(view_, screenCentre, wheelSheet, {.count = std::size(wheelFrames)});
  stop();
}

void Spinner::start() const {
  view_.setVisible(true);
  // Whatever was added to the parent since the constructor ran could otherwise lie above the veil.
  view_.toFront();
  wheel_.start();
}

void Spinner::stop() const {
  wheel_.stop();
  view_.setVisible(false);
}

void Spinner::run(const Node& owner, Callback work, double delay) const {
  start();
  view_.after(delay, [this, owner, work = std::move(work)] {
    // Stopping comes first, so work that starts the spinner again is not undone.
    stop();
    if (owner) work();
  });
}

}  // namespace pelloran
