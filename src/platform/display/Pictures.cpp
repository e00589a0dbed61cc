/*
 * Applies what the picture handles ask to the node state behind them, and works out from that
 * state which points a shape covers and what a sprite shows. The setters do nothing when live()
 * gives null. A file or texture stays in use because the node's state keeps the pointer from the
 * stage's pictures. A sprite stores no current frame: it follows from the sequence and the time on
 * its stopwatch whenever it is asked for. A text's layout is made on demand and dropped when its
 * text or box changes.
 */
#include "platform/display/Pictures.h"

#include "platform/display/NodeState.h"
#include "platform/display/StageState.h"

namespace pelloran {
namespace {

// The frames shown in one loop. A bounce leaves its closing first frame to the next loop.
std::int64_t stepsInLoop(const Sequence& sequence) {
  const auto count = static_cast<std::int64_t>(sequence.frames.size());
  // Frames 1, 2, 3 bounce as 1, 2, 3, 2, which is 2 * 3 - 2 = 4 steps. A single frame is kept out
  // of the formula, which would give 0 and leave frame() dividing by it.
  return sequence.bounce && count > 1 ? 2 * count - 2 : count;
}

std::int64_t stepsTaken(const SpriteState& sprite) {
  const Sequence& sequence = sprite.sequence;
  const double stepTime =
      sequence.time > 0 ? sequence.time / static_cast<double>(sequence.frames.size()) : toMilliseconds(1);
  // The cast rounds down, so the small addition saves a step that is just due when the division
  // comes out a hair under a whole number.
  return static_cast<std::int64_t>(sprite.played.elapsed() / stepTime + 1e-6);
}

}  // namespace

void Image::setFrame(Frame frame) const {
  auto* image = static_cast<ImageState*>(live());
  if (!image) return;
  image->frame = frame;
  image->file.reset();
}

void Image::setFile(std::string_view path) const {
  auto* image = static_cast<ImageState*>(live());
  if (!image) return;
  image->frame = {};
  image->file = stage().state().pictures.hold(path);
}

bool ShapeState::covers(Point local) const {
  if (!NodeState::covers(local)) return false;
  const Point fromCentre = local - box().centre();
  const double r = radius();
  // Measures how far the point lies beyond the inner rectangle that the radius leaves. In a 100 by
  // 40 shape with radius 10, a point 48 across and 18 down from the centre is 8 and 8 beyond it,
  // about 11.3 away, so it is outside the rounded corner.
  return std::hypot(std::max(0.0, std::abs(fromCentre.x) - (size.width / 2 - r)),
                    std::max(0.0, std::abs(fromCentre.y) - (size.height / 2 - r))) <= r + 1e-9;
}

void Shape::setStroke(double width, Rgb colour, double alpha) const {
  auto* shape = static_cast<ShapeState*>(live());
  if (!shape) return;
  shape->strokeWidth = width;
  shape->strokeColour = colour;
  shape->strokeAlpha = alpha;
}

void Shape::setFillAlpha(double alpha) const {
  if (auto* shape = static_cast<ShapeState*>(live())) shape->fillAlpha = alpha;
}

void Shape::setTexture(const TextureFill& fill) const {
  auto* shape = static_cast<ShapeState*>(live());
  if (!shape) return;
  shape->fill = fill;
  shape->texture = stage().state().pictures.hold(fill.path);
  if (fill.tile.width <= 0 || fill.tile.height <= 0) shape->fill.tile = shape->texture->size;
}

const TextLayout& TextState::layout() const {
  if (!laidOut) laidOut = layOut(text, style, stage->state().typeface);
  return *laidOut;
}

void TextState::resize(Extent to) {
  style.width = to.width;
  style.height = to.height;
  laidOut.reset();
}

const std::string& Text::text() const {
  static const std::string none;
  return state() ? static_cast<TextState&>(*state()).text : none;
}

void Text::setText(std::string_view text) const {
  auto* node = static_cast<TextState*>(live());
  if (!node || node->text == text) return;
  node->text = text;
  node->laidOut.reset();
}

bool Text::fits() const { return !live() || static_cast<TextState*>(live())->layout().fits; }

bool SpriteState::hasEnded() const {
  return sequence.frames.empty() ||
         (sequence.loopCount != forEver && stepsTaken(*this) >= stepsInLoop(sequence) * sequence.loopCount);
}

Frame SpriteState::frame() const {
  if (sequence.frames.empty()) return {};
  // A finished bounce rests on its first frame, the closing one that stepsInLoop leaves out.
  if (hasEnded()) return sequence.bounce ? sequence.frames.front() : sequence.frames.back();
  const std::int64_t loop = stepsInLoop(sequence), step = stepsTaken(*this) % loop;
  // With three bouncing frames the loop is 4, so step 3 is past the last index and turns back to 4
  // - 3 = 1, the second frame.
  return sequence.frames[step < std::ssize(sequence.frames) ? step : loop - step];
}

// `size` is the first frame's. Resizing a sprite stretches its other frames in proportion.
Extent SpriteState::extent() const {
  const Extent own = frame().frameSize();
  if (sequence.frames.empty() || !sequence.frames.front()) return own;
  const Extent first = sequence.frames.front().frameSize();
  return {own.width * size.width / first.width, own.height * size.height / first.height};
}

void Sprite::setSequence(const Sequence& sequence) const {
  auto* sprite = static_cast<SpriteState*>(live());
  if (!sprite) return;
  sprite->sequence = sequence;
  sprite->size = sequence.frames.empty() ? Extent{} : sequence.frames.front().frameSize();
  sprite->played = Stopwatch(stage().clock());
  sprite->played.pause();
}

void Sprite::play() const {
  if (auto* sprite = static_cast<SpriteState*>(live())) sprite->played.resume();
}

void Sprite::pause() const {
  if (auto* sprite = static_cast<SpriteState*>(live())) sprite->played.pause();
}

bool Sprite::isPlaying() const {
  const auto* sprite = static_cast<SpriteState*>(live());
  return sprite && !sprite->played.isPaused() && !sprite->hasEnded();
}

Frame Sprite::frame() const { return live() ? static_cast<SpriteState*>(live())->frame() : Frame{}; }

}  // namespace pelloran
