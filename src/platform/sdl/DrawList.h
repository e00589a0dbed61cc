// One frame as triangles in screen pixels. Neighbours with one texture and one clip are one draw call.
#pragma once

#include <span>
#include <vector>

#include "platform/display/Affine.h"
#include "platform/sdl/Atlas.h"

namespace pelloran {

// Premultiplied. An `additive` of 1 adds the colour's light and hides nothing behind it.
SDL_Color paintOf(Rgb colour, double alpha, double additive = 0);
SDL_Vertex vertexOf(Point at, SDL_Color paint, Point uv);

class DrawList {
 public:
  void clear();
  void setClip(const Bounds& clip) { clip_ = clip; }
  const Bounds& clip() const { return clip_; }

  // A convex polygon.
  void add(SDL_Texture* texture, std::span<const SDL_Vertex> corners);
  // A picture stretched over `box`. Nothing is added when it lies outside the clip.
  void add(const Region& region, const Affine& toScreen, const Bounds& box, SDL_Color paint);

  // Says that what comes next will hide all of `box`. Software OpenGL pays for every pixel, so the batches
  // so far are cut back where a whole band of them would only be painted over.
  void willHide(const Bounds& box);

  void submit(SDL_Renderer* renderer) const;
  int drawCalls() const { return static_cast<int>(batches_.size()); }
  bool operator==(const DrawList& other) const;

 private:
  struct Batch {
    SDL_Texture* texture;
    Bounds clip;
    int firstVertex, vertexCount, firstIndex, indexCount;

    bool operator==(const Batch&) const = default;
  };

  Bounds clip_;
  std::vector<Batch> batches_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace pelloran
