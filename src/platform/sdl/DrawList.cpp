/*
 * Gathers a frame as batches of triangles and then plays them to SDL. Each add extends the last
 * batch, or opens a new one when the texture or the clip differs. willHide shrinks the clips of
 * earlier batches and leaves their vertices alone. Batches are drawn in the order they were added,
 * so callers add from back to front.
 */
#include "platform/sdl/DrawList.h"

#include <array>

namespace pelloran {
namespace {

Uint8 toByte(double share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.0, 1.0) * 255)); }
int toPixel(double place) { return static_cast<int>(std::lround(place)); }

}  // namespace

// Only alpha is lowered by `additive`: white at alpha 0.5 gives 128, 128, 128, 128, and with an
// `additive` of 1 it gives 128, 128, 128, 0.
SDL_Color paintOf(Rgb colour, double alpha, double additive) {
  return {toByte(colour.r * alpha), toByte(colour.g * alpha), toByte(colour.b * alpha),
          toByte(alpha * (1 - additive))};
}

SDL_Vertex vertexOf(Point at, SDL_Color paint, Point uv) {
  // SDL refuses a whole batch for one coordinate that rounding has put outside its texture.
  const auto within = [](double share) { return static_cast<float>(std::clamp(share, 0.0, 1.0)); };
  return {{static_cast<float>(at.x), static_cast<float>(at.y)}, paint, {within(uv.x), within(uv.y)}};
}

void DrawList::clear() {
  batches_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::add(SDL_Texture* texture, std::span<const SDL_Vertex> corners) {
  const int count = static_cast<int>(corners.size());
  if (!texture || count < 3) return;
  // A last batch that willHide has cut back no longer matches clip_, so the covering picture gets
  // a batch of its own with the whole clip.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
    batches_.push_back(
        {texture, clip_, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
  }
  Batch& batch = batches_.back();
  const int first = batch.vertexCount;
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // A fan around the first corner: four corners give 0 1 2 and 0 2 3. Indices count from the
  // batch's first vertex, because submit passes a pointer to it.
  for (int i = 2; i < count; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  batch.vertexCount += count;
  batch.indexCount += 3 * (count - 2);
}

void DrawList::add(const Region& region, const Affine& toScreen, const Bounds& box, SDL_Color paint) {
  if (toScreen(box).within(clip_).isEmpty()) return;
  // Has to come before the corners are added, or the picture could be cut away itself.
  if (region.isOpaque && paint.a == 255 && toScreen.isUpright()) willHide(toScreen(box));
  const Bounds& uv = region.uv;
  const std::array corners{vertexOf(toScreen(Point{box.left, box.top}), paint, {uv.left, uv.top}),
                           vertexOf(toScreen(Point{box.right, box.top}), paint, {uv.right, uv.top}),
                           vertexOf(toScreen(Point{box.right, box.bottom}), paint, {uv.right, uv.bottom}),
                           vertexOf(toScreen(Point{box.left, box.bottom}), paint, {uv.left, uv.bottom})};
  add(region.texture, corners);
}

bool DrawList::operator==(const DrawList& other) const {
  return batches_ == other.batches_ && indices_ == other.indices_ &&
         std::ranges::equal(std::as_bytes(std::span(vertices_)), std::as_bytes(std::span(other.vertices_)));
}

void DrawList::willHide(const Bounds& box) {
  // Whole pixels only, since one that the edge crosses may be left unpainted.
  const Bounds hidden = box.within(clip_);
  const double top = std::ceil(hidden.top), bottom = std::floor(hidden.bottom);
  if (top >= bottom) return;
  for (Batch& batch : batches_) {
    Bounds& clip = batch.clip;
    if (hidden.left > clip.left || hidden.right < clip.right) continue;
    // A clip from 0 to 100, hidden from 0 to 60.4, starts at 60 afterwards. A band hidden in its
    // middle changes nothing, as a clip is one rectangle.
    if (top <= clip.top) clip.top = std::max(clip.top, bottom);
    if (bottom >= clip.bottom) clip.bottom = std::min(clip.bottom, top);
  }
}

void DrawList::submit(SDL_Renderer* renderer) const {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const Batch& batch : batches_) {
    const int left = toPixel(batch.clip.left), top = toPixel(batch.clip.top);
    const SDL_Rect clip{left, top, toPixel(batch.clip.right) - left, toPixel(batch.clip.bottom) - top};
    // A clip hidden from top to bottom now ends above its own top and has nothing to draw.
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometry(renderer, batch.texture, &vertices_[batch.firstVertex], batch.vertexCount,
                       &indices_[batch.firstIndex], batch.indexCount);
  }
}

}  // namespace pelloran
