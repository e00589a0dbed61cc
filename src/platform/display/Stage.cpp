/*
 * Sets up the stage's two separate trees, sends touches to the top one alone, and on each update
 * runs the timers, tweens, particles and then the physics steps that still have an owner, in that
 * order.
 */
#include "platform/display/Stage.h"

#include "platform/display/NodeState.h"
#include "platform/display/StageState.h"

namespace pelloran {
namespace {

Group makeRoot(Stage& stage) {
  auto root = std::make_shared<NodeState>(NodeKind::group);
  root->stage = &stage;
  return Group(root);
}

}  // namespace

Stage::Stage(const Files& files, Extent size)
    : size_(size),
      tweens_(clock_),
      state_(std::make_unique<StageState>(files, clock_)),
      top_(makeRoot(*this)),
      root_(top_.group()),
      nativeLayer_(top_.group()),
      offstage_(makeRoot(*this)) {}

Stage::~Stage() {
  top_.remove();
  offstage_.remove();
}

void Stage::loadAhead(std::span<const ImageSheet* const> sheets) const { state_->sheetsAhead = sheets; }

void Stage::touch(TouchPhase phase, Point at) { state_->touches.dispatch(*top_.state(), phase, at); }

void Stage::cancelTouch() { state_->touches.cancel(*top_.state()); }

void Stage::update() {
  state_->timers.update();
  tweens_.update();
  state_->particles.update();

  auto& steps = state_->physicsSteps;
  std::erase_if(steps, [](const auto& step) { return step.expired(); });
  // The count is taken beforehand, so a step added by a running one waits for the next update, and
  // indexing stays valid if the vector grows. Locking keeps a step alive during its call.
  for (size_t i = 0, count = steps.size(); i < count; ++i) {
    if (const auto step = steps[i].lock()) (*step)();
  }
}

}  // namespace pelloran
