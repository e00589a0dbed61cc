#include "platform/sdl/Textures.h"

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/native/Files.h"

namespace pelloran {
namespace {

// At density 1. The page has room for every small picture of the game.
constexpr int pageWidth = 2048, pageHeight = 1280;
constexpr int largestShared = 130;

Pixels pixelsOf(const SDL_Surface& surface) {
  return {static_cast<const Uint32*>(surface.pixels), surface.w, surface.h, surface.pitch / 4};
}

void premultiply(SDL_Surface& surface) {
  auto* pixel = static_cast<Uint8*>(surface.pixels);
  for (const Uint8* end = pixel + static_cast<ptrdiff_t>(surface.h) * surface.pitch; pixel < end;
       pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<Uint8>((pixel[i] * alpha + 127) / 255);
  }
}

}  // namespace

Textures::Textures(SDL_Renderer* renderer, const Files& files, int density)
    : renderer_(renderer),
      files_(files),
      density_(density),
      atlas_(renderer, pageWidth * density, pageHeight * density) {
  const Uint32 white = 0xffffffff;
  white_ = atlas_.add({&white, 1, 1, 1});
}

Region Textures::of(Frame frame) {
  if (!frame) return {};
  auto sheet = sheets_.find(frame.sheet);
  if (sheet == sheets_.end()) sheet = sheets_.emplace(frame.sheet, load(*frame.sheet)).first;
  return sheet->second[frame.entry - frame.sheet->frames.data()].region;
}

Region Textures::of(const std::shared_ptr<const PictureFile>& file) {
  if (!file || file->size == Extent{}) return {};
  const auto [entry, isNew] = loose_.try_emplace(file->path);
  if (const SdlSurface surface = isNew ? decode(file->path) : nullptr)
    entry->second = upload(pixelsOf(*surface));
  entry->second.user = file;
  return entry->second.region;
}

void Textures::freeUnused() {
  std::erase_if(loose_, [](const auto& entry) { return entry.second.own && entry.second.user.expired(); });
}

double Textures::bytes() const {
  double bytes = atlas_.bytes();
  for (const auto& [path, picture] : loose_) bytes += picture.bytes;
  for (const auto& [sheet, pictures] : sheets_) {
    for (const Picture& picture : pictures) bytes += picture.bytes;
  }
  return bytes;
}

SdlSurface Textures::decode(std::string_view path) const {
  const std::string plain = files_.resourcePath(path).value_or("");
  SdlSurface surface;
  if (density_ == 2) surface.reset(IMG_Load((plain.substr(0, plain.rfind('.')) + "@2x.png").c_str()));
  if (!surface) surface.reset(IMG_Load(plain.c_str()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (surface) premultiply(*surface);
  if (!surface) warn("cannot read the picture " + std::string(path));
  return surface;
}

Textures::Picture Textures::upload(const Pixels& pixels) {
  if (std::max(pixels.width, pixels.height) <= largestShared * density_) return {atlas_.add(pixels)};
  SdlTexture texture = makeTexture(renderer_, pixels);
  const Region region{texture.get()};
  return {region, std::move(texture), 4.0 * pixels.width * pixels.height};
}

std::vector<Textures::Picture> Textures::load(const ImageSheet& sheet) {
  std::vector<Picture> pictures(sheet.frames.size());
  const SdlSurface surface = decode(sheet.path);
  if (!surface) return pictures;
  const int scale = std::min(surface->w / sheet.sheetContentWidth, surface->h / sheet.sheetContentHeight);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const SheetFrame& f = sheet.frames[i];
    pictures[i] =
        upload(pixelsOf(*surface).part(f.x * scale, f.y * scale, f.width * scale, f.height * scale));
  }
  return pictures;
}

}  // namespace pelloran
