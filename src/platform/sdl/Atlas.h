// Textures, and the packing of many small pictures into one so that they share a draw call.
// All pixels are premultiplied by their alpha, which keeps dark fringes off scaled edges.
#pragma once

#include <optional>
#include <vector>

#include "platform/Geometry.h"
#include "platform/sdl/Sdl.h"

namespace pelloran {

// A view of premultiplied RGBA bytes.
struct Pixels {
  const Uint32* data;
  int width, height;
  int stride;  // pixels from one row to the next

  Pixels part(int x, int y, int w, int h) const {
    return {data + static_cast<ptrdiff_t>(y) * stride + x, w, h, stride};
  }
  bool isOpaque() const;
};

// A picture's place in a texture. Without a texture it draws nothing.
struct Region {
  SDL_Texture* texture = nullptr;
  Bounds uv{0, 0, 1, 1};
  bool isOpaque = false;

  Point at(Point share) const { return {uv.left + uv.width() * share.x, uv.top + uv.height() * share.y}; }
};

SdlTexture makeTexture(SDL_Renderer* renderer, const Pixels& pixels);

class Atlas {
 public:
  Atlas(SDL_Renderer* renderer, int pageWidth, int pageHeight);

  // The picture's edge is repeated around it, so that filtering never reaches a neighbour.
  Region add(const Pixels& pixels);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  double bytes() const { return 4.0 * width_ * height_ * pageCount(); }
  void clear();

 private:
  struct Shelf {
    int top, height, used;
  };

  SDL_Point reserve(int width, int height);

  SDL_Renderer* renderer_;
  int width_, height_;
  std::vector<SdlTexture> pages_;
  std::vector<Shelf> shelves_;  // of the last page
};

}  // namespace pelloran
