/*
 * Moves node properties along eased curves, one step per tick. `start` turns the requested targets
 * into tracks and queues a state; on each `update` that state waits out its delay, reads its start
 * values, writes blended values and finally the exact targets. Handles and tags only pause or flag
 * a state, and the sweep that ends `update` removes it.
 */
#include "platform/motion/Tweens.h"

#include "platform/display/NodeState.h"
#include "platform/motion/Sweep.h"

namespace pelloran {
namespace {

enum class Property { x, y, xScale, yScale, rotation, alpha, width, height };

// `from` is 0 until the delay has passed, when `advance` reads the real value.
struct Track {
  Property property;
  double from, to;
};

double read(const NodeState& node, Property property) {
  switch (property) {
    case Property::x: return node.position.x;
    case Property::y: return node.position.y;
    case Property::xScale: return node.xScale;
    case Property::yScale: return node.yScale;
    case Property::rotation: return node.rotation;
    case Property::alpha: return node.alpha;
    case Property::width: return node.size.width;
    case Property::height: return node.size.height;
  }
  return 0;
}

void write(NodeState& node, Property property, double value) {
  switch (property) {
    case Property::x: node.position.x = value; break;
    case Property::y: node.position.y = value; break;
    case Property::xScale: node.xScale = value; break;
    case Property::yScale: node.yScale = value; break;
    case Property::rotation: node.rotation = value; break;
    // Curves such as `outBack` pass their target on the way, which would carry alpha beyond 1.
    case Property::alpha: node.alpha = std::clamp(value, 0.0, 1.0); break;
    // Each size track keeps the other dimension as it finds it, so width and height can move in
    // one tween.
    case Property::width: node.resize({value, node.size.height}); break;
    case Property::height: node.resize({node.size.width, value}); break;
  }
}

std::vector<Track> tracksOf(const TweenParam& p) {
  std::vector<Track> tracks;
  const auto add = [&](Property property, const std::optional<double>& target) {
    if (target) tracks.push_back({property, 0, *target});
  };
  add(Property::x, p.x);
  add(Property::y, p.y);
  // The value for one axis beats `scale`: a scale of 2 with an xScale of 3 gives 3 across and 2
  // down.
  add(Property::xScale, p.xScale ? p.xScale : p.scale);
  add(Property::yScale, p.yScale ? p.yScale : p.scale);
  add(Property::rotation, p.rotation);
  add(Property::alpha, p.alpha);
  add(Property::width, p.width);
  add(Property::height, p.height);
  return tracks;
}

}  // namespace

struct TweenState {
  std::shared_ptr<NodeState> target;
  Stopwatch age;
  bool hasStarted = false, hasEnded = false;
  std::vector<Track> tracks;
  TweenParam param;

  bool isOver() const { return hasEnded || target->isRemoved; }

  void advance() {
    if (isOver() || age.isPaused() || !hasReached(age.elapsed(), param.delay)) return;
    // The flag is set before `onStart` runs, so that it runs once.
    if (!std::exchange(hasStarted, true)) {
      if (param.onStart) param.onStart();
      // `onStart` may have cancelled the tween or removed the node.
      if (isOver()) return;
      for (Track& track : tracks) track.from = read(*target, track.property);
    }
    // Time counts from the end of the delay, not from the tick that noticed it: with a delay of
    // 100, the tick at 133.3 is already 33.3 into the run.
    const double elapsed = age.elapsed() - std::max(param.delay, 0.0);
    const bool isEndless = param.iterations == forEver;
    // Written as a negation so that NaN completes too, and the division below always has a
    // positive divisor. Three runs of 200 end at 600; a `time` of 0 completes even an endless
    // tween.
    if (!(param.time > 0) || (!isEndless && hasReached(elapsed, param.time * param.iterations))) {
      return complete();
    }
    const double runs = elapsed / param.time;
    // Rounding can leave `runs` a hair under a whole number. The small addition makes that the
    // start of the next run, and `ease` turns the tiny negative share into 0, where otherwise the
    // target would show for a frame.
    const double share = ease(param.easing, runs - std::floor(runs + 1e-9));
    for (const Track& track : tracks) {
      write(*target, track.property, track.from + (track.to - track.from) * share);
    }
  }

  void complete() {
    for (const Track& track : tracks) write(*target, track.property, track.to);
    // Set before the callback, so cancelling from `onComplete` does nothing and `onCancel` stays
    // silent.
    hasEnded = true;
    if (param.onComplete) param.onComplete();
  }
};

Tween::operator bool() const {
  const auto tween = state_.lock();
  return tween && !tween->isOver();
}

void Tween::pause() const {
  if (*this) state_.lock()->age.pause();
}

void Tween::resume() const {
  if (*this) state_.lock()->age.resume();
}

void Tween::cancel() const {
  if (!*this) return;
  // Holds the state while `onCancel` runs. The flag is set first, so a second `cancel` from inside
  // the callback returns at once.
  const auto tween = state_.lock();
  tween->hasEnded = true;
  if (tween->param.onCancel) tween->param.onCancel();
}

// These three work on a list of handles made beforehand, so a callback may start tweens without
// disturbing the loop.
void Tweens::pause(std::string_view tag) { std::ranges::for_each(tagged(tag), &Tween::pause); }
void Tweens::resume(std::string_view tag) { std::ranges::for_each(tagged(tag), &Tween::resume); }
void Tweens::cancel(std::string_view tag) { std::ranges::for_each(tagged(tag), &Tween::cancel); }

Tween Tweens::start(std::shared_ptr<NodeState> target, TweenParam param) {
  // Taken before `param` is moved from below.
  auto tracks = tracksOf(param);
  running_.push_back(std::make_shared<TweenState>(std::move(target), Stopwatch(clock_), false, false,
                                                  std::move(tracks), std::move(param)));
  return Tween(running_.back());
}

Tween Tweens::startFrom(std::shared_ptr<NodeState> target, TweenParam param) {
  Tween tween = start(std::move(target), std::move(param));
  TweenState& state = *running_.back();
  for (Track& track : state.tracks) {
    const double present = read(*state.target, track.property);
    // The given value is written at once and the present one becomes the target: a node at x 50
    // given 10 jumps to 10 and moves back to 50. The jump does not wait for the delay.
    write(*state.target, track.property, std::exchange(track.to, present));
  }
  return tween;
}

std::vector<Tween> Tweens::tagged(std::string_view tag) const {
  std::vector<Tween> found;
  for (const auto& tween : running_) {
    if (!tag.empty() && tween->param.tag == tag) found.emplace_back(tween);
  }
  return found;
}

std::vector<Tween> Tweens::on(const NodeState* target) const {
  std::vector<Tween> found;
  for (const auto& tween : running_) {
    if (tween->target.get() == target) found.emplace_back(tween);
  }
  return found;
}

void Tweens::update() {
  // By index, because callbacks add to the list. What they add waits for the next tick.
  for (size_t i = 0, count = running_.size(); i < count; ++i) running_[i]->advance();
  sweep(running_);
}

}  // namespace pelloran
