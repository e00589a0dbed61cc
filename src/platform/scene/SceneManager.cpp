/*
 * Queues scene and overlay changes and carries them out one at a time from `update`. Each piece of
 * work builds or closes scenes at once, then leaves its closing steps in `finish_` and, if the
 * transition takes time, starts a timer. `update` goes no further while that timer runs;
 * afterwards it runs the closing steps and takes the next request.
 */
#include "platform/scene/SceneManager.h"

#include "platform/display/Stage.h"

namespace pelloran {
namespace {

Shape makeCover(const Group& parent) {
  const Stage& stage = parent.stage();
  Shape cover = parent.touchArea(stage.centre(), stage.size());
  cover.swallowTouches();
  cover.setVisible(false);
  return cover;
}

}  // namespace

// The order of making is the order of drawing. The modal cover lies between the scenes and the
// overlays, so it blocks the former but not the latter; the transition cover lies above both.
SceneManager::SceneManager(Stage& stage) : layer_(stage.root().group()) {
  scenes_ = layer_.group();
  modalCover_ = makeCover(layer_);
  overlays_ = layer_.group();
  transitionCover_ = makeCover(layer_);
}

SceneManager::~SceneManager() { clear(); }

void SceneManager::gotoScene(std::string id, SceneFactory make, Transition transition) {
  request([this, id = std::move(id), make = std::move(make), transition] { change(id, make, transition); });
}

void SceneManager::showOverlay(std::string id, SceneFactory make, Transition transition) {
  request(
      [this, id = std::move(id), make = std::move(make), transition] { openOverlay(id, make, transition); });
}

void SceneManager::hideOverlay(Transition transition) {
  request([this, transition] { closeOverlay(transition); });
}

void SceneManager::request(Callback work) {
  requests_.push_back(std::move(work));
  // Touches are blocked from the request on, not just from the start of the change.
  transitionCover_.setVisible(true);
}

void SceneManager::clear() {
  for (Shown* shown : {&overlay_, &leaving_, &current_}) {
    shown->scene.reset();
    shown->view.remove();
  }
  requests_.clear();
  // The closing steps use the scenes that were just destroyed, so they must not run any more.
  finish_ = nullptr;
  transitionTimer_.cancel();
  currentId_ = previousId_ = overlayId_ = "";
  modalCover_.setVisible(false);
  transitionCover_.setVisible(false);
}

void SceneManager::update() {
  // A cut starts no timer, so several of them can start and finish within one call.
  while (isChanging() && !transitionTimer_) {
    if (finish_) {
      // Emptied before the call, or the loop would run the same steps again.
      std::exchange(finish_, nullptr)();
      continue;
    }
    layer_.stage().cancelTouch();  // a finger that is still down must not work a scene on its way out
    // Taken off the queue before it runs, since its handlers may add further requests.
    const Callback work = std::move(requests_.front());
    requests_.pop_front();
    work();
  }
  transitionCover_.setVisible(isChanging());
}

void SceneManager::change(const std::string& id, const SceneFactory& make, const Transition& transition) {
  closeOverlayAtOnce();
  previousId_ = std::exchange(currentId_, id);
  if (current_.scene) current_.scene->willHide();
  // The old scene moves aside with its view, which must last until its transition ends.
  leaving_ = std::move(current_);
  current_.view = scenes_.group();
  current_.scene = make(current_.view);
  current_.scene->willShow();
  animate(leaving_.view, current_.view, transition, [this] {
    // There is no old scene on the very first change.
    if (leaving_.scene) leaving_.scene->didHide();
    leaving_.scene.reset();
    leaving_.view.remove();
    current_.scene->didShow();
  });
}

void SceneManager::openOverlay(const std::string& id, const SceneFactory& make,
                               const Transition& transition) {
  closeOverlayAtOnce();
  overlayId_ = id;
  modalCover_.setVisible(true);
  overlay_.view = overlays_.group();
  overlay_.scene = make(overlay_.view);
  overlay_.scene->willShow();
  animate({}, overlay_.view, transition, [this] { overlay_.scene->didShow(); });
}

void SceneManager::closeOverlay(const Transition& transition) {
  // With nothing open no closing steps are set, and `update` goes straight on to the next request.
  if (!overlay_.scene) return;
  overlay_.scene->willHide();
  animate(overlay_.view, {}, transition, [this] { discardOverlay(); });
}

void SceneManager::closeOverlayAtOnce() {
  if (!overlay_.scene) return;
  overlay_.scene->willHide();
  discardOverlay();
}

// The scene is told, then destroyed, and its view goes last, so the scene has its view for its
// whole life. The id can still be read in `didHide`.
void SceneManager::discardOverlay() {
  overlay_.scene->didHide();
  overlay_.scene.reset();
  overlay_.view.remove();
  overlayId_.clear();
  modalCover_.setVisible(false);
}

void SceneManager::animate(const Group& leaving, const Group& entering, const Transition& transition,
                           Callback finish) {
  finish_ = std::move(finish);
  if (transition.time <= 0) return;
  // Taking turns needs two sides. A fade of 300 ms between scenes gives each 150, the new one
  // after a delay of 150; an overlay that opens alone gets the full 300 with no delay.
  const double each = transition.inTurn && leaving && entering ? transition.time / 2 : transition.time;
  const auto between = [&](const Transition::Pose& pose, double delay) {
    return TweenParam{.x = pose.at.x,
                      .y = pose.at.y,
                      .alpha = pose.alpha,
                      .time = each,
                      .delay = delay,
                      .easing = transition.easing};
  };
  leaving.to(between(transition.leaveTo, 0));
  entering.from(between(transition.enterFrom, transition.time - each));
  // The timer calls nothing when it ends. The closing steps wait for `update`, so they run at its
  // point in the tick.
  transitionTimer_ = layer_.after(transition.time, nullptr);
}

}  // namespace pelloran
