/*
 * Packs many small pictures into a few large textures. Each page is filled with shelves, rows of a
 * fixed height on which pictures stand side by side. Adding a picture reserves a place on the last
 * page, uploads the pixels with a border around them, and returns the page with the picture's
 * place on it as fractions.
 */
#include "platform/sdl/Atlas.h"

#include <algorithm>

namespace pelloran {
namespace {

SdlTexture blankTexture(SDL_Renderer* renderer, int width, int height) {
  SdlTexture texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  // The source colour is added as it is, without being multiplied by its alpha, so pixels must
  // come with that already done: white at half strength is 128 in all four channels.
  const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // SDL's last-resort software renderer has no such mode; there translucent things come out darker.
  if (SDL_SetTextureBlendMode(texture.get(), over) != 0) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

bool Pixels::isOpaque() const {
  // In this format alpha is the fourth byte in memory. The swap makes it the top byte of the
  // number on either byte order.
  const auto isSolid = [](Uint32 pixel) { return SDL_SwapLE32(pixel) >> 24 == 255; };
  for (int y = 0; y < height; ++y) {
    const Uint32* row = part(0, y, 0, 0).data;
    if (!std::all_of(row, row + width, isSolid)) return false;
  }
  return true;
}

SdlTexture makeTexture(SDL_Renderer* renderer, const Pixels& pixels) {
  SdlTexture texture = blankTexture(renderer, pixels.width, pixels.height);
  // The stride counts pixels, and SDL wants bytes.
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data, pixels.stride * 4);
  return texture;
}

Atlas::Atlas(SDL_Renderer* renderer, int pageWidth, int pageHeight)
    : renderer_(renderer), width_(pageWidth), height_(pageHeight) {
  SDL_RendererInfo info{};
  // A limit of 0 means that the renderer states none, so the size asked for is kept.
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    width_ = std::min(width_, info.max_texture_width);
    height_ = std::min(height_, info.max_texture_height);
  }
}

Region Atlas::add(const Pixels& pixels) {
  // One pixel more on each side repeats the picture's edge. Without it, linear scaling would blend
  // in the neighbouring picture.
  const int width = pixels.width + 2, height = pixels.height + 2;
  if (pixels.width <= 0 || pixels.height <= 0 || width > width_ || height > height_) return {};
  std::vector<Uint32> padded;
  padded.reserve(static_cast<size_t>(width) * height);
  for (int y = -1; y <= pixels.height; ++y) {
    // The clamp makes rows -1 and `height` copies of the first and the last row.
    const Uint32* row = pixels.part(0, std::clamp(y, 0, pixels.height - 1), 0, 0).data;
    padded.push_back(row[0]);
    padded.insert(padded.end(), row, row + pixels.width);
    padded.push_back(row[pixels.width - 1]);
  }
  // This may open a new page, so it must come before `pages_.back()`.
  const auto [x, y] = reserve(width, height);
  const SDL_Rect place{x, y, width, height};
  SDL_UpdateTexture(pages_.back().get(), &place, padded.data(), width * 4);
  // The fractions leave out the border: a picture 30 wide, placed at x = 0 on a page 1024 wide,
  // runs from 1/1024 to 31/1024.
  return {pages_.back().get(),
          {(x + 1.0) / width_, (y + 1.0) / height_, (x + width - 1.0) / width_, (y + height - 1.0) / height_},
          pixels.isOpaque()};
}

SDL_Point Atlas::reserve(int width, int height) {
  constexpr int step = 8;  // pictures of about one height share a shelf
  // A height of 33 is rounded up to 40. It may also join an existing shelf of 33 to 53, but not a
  // taller one, where too much space would be lost.
  const int shelfHeight = std::min((height + step - 1) / step * step, height_);
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) {
    return s.height >= height && s.height <= shelfHeight * 4 / 3 && s.used + width <= width_;
  });
  if (shelf == shelves_.end()) {
    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (pages_.empty() || top + shelfHeight > height_) {
      pages_.push_back(blankTexture(renderer_, width_, height_));
      // Shelves describe the last page alone, so what is still free on the page before is given
      // up.
      shelves_.clear();
      top = 0;
    }
    shelf = shelves_.insert(shelves_.end(), {top, shelfHeight, 0});
  }
  shelf->used += width;
  return {shelf->used - width, shelf->top};
}

// Regions handed out earlier hold plain pointers to these pages and must not be used afterwards.
void Atlas::clear() {
  pages_.clear();
  shelves_.clear();
}

}  // namespace pelloran
