/*
 * Decodes picture files, premultiplies their alpha and hands them to the renderer as textures or
 * as parts of the shared atlas. A sheet passes through `open`, which arranges the decoding, and
 * then `uploadNextFrame`, which takes its frames in order, one a call. Drawing a frame runs that
 * to the end at once, while `loadAhead` does a slice of it and picks up where it stopped. Loose
 * pictures are decoded and uploaded on the spot and kept by path until `freeUnused` finds their
 * user gone.
 */
#include "platform/sdl/Textures.h"

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/native/Files.h"

namespace pelloran {
namespace {

// At density 1. The page has room for every small picture of the game; a narrow one wastes less at the
// ends of its shelves.
constexpr int pageWidth = 1024, pageHeight = 2560;
// The longer side of a picture that may go into the atlas, at density 1; at density 2 the limit is
// 260 pixels.
constexpr int largestShared = 130;
// Making the page takes a while, so a sheet with fewer frames, like the spinner that is all that a first
// frame shows, does without it.
constexpr size_t framesWorthAPage = 8;
constexpr std::chrono::milliseconds loadingTimeAFrame{12};

constexpr Uint32 whitePixel = 0xffffffff;
constexpr Pixels whitePicture{&whitePixel, 1, 1, 1};

// The pitch is in bytes and `Pixels` counts whole pixels, so the surface must have four bytes to a
// pixel.
Pixels pixelsOf(const SDL_Surface& surface) {
  return {static_cast<const Uint32*>(surface.pixels), surface.w, surface.h, surface.pitch / 4};
}

// Byte 3 is alpha only in RGBA32, so `decode` converts first. Adding 127 rounds to the nearest
// value: 201 at alpha 128 gives 25855 / 255 = 101, where plain division would give 100.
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
      atlas_(renderer, pageWidth * density, pageHeight * density),
      white_(uploadAlone(whitePicture)) {
  IMG_Init(IMG_INIT_PNG);  // or two threads might each do it
}

Region Textures::of(Frame frame) {
  if (!frame) return {};
  // Deferred decoding runs on this thread, inside the first `uploadNextFrame`. If `loadAhead` has
  // already opened the sheet the flag is ignored, and that call waits for the other thread
  // instead.
  Sheet& sheet = open(*frame.sheet, std::launch::deferred);
  while (sheet.pictures.size() < frame.sheet->frames.size()) uploadNextFrame(*frame.sheet, sheet);
  // `entry` points into the sheet's own frames, and pictures are stored in the same order, so its
  // offset is the index.
  return sheet.pictures[frame.entry - frame.sheet->frames.data()].region;
}

void Textures::loadAhead(std::span<const ImageSheet* const> sheets) {
  using namespace std::chrono;
  const auto end = steady_clock::now() + loadingTimeAFrame;
  for (const ImageSheet* wanted : sheets) {
    Sheet& sheet = open(*wanted, std::launch::async);
    // Stopping here also leaves the later sheets unopened, so the files are decoded one after
    // another, in the order given.
    if (sheet.decoding.valid() && sheet.decoding.wait_for(0s) == std::future_status::timeout) return;
    while (sheet.pictures.size() < wanted->frames.size()) {
      // Tested before a frame and not during one, so a slow upload can overrun the time.
      if (steady_clock::now() >= end) return;
      uploadNextFrame(*wanted, sheet);
    }
  }
}

Region Textures::of(const std::shared_ptr<const PictureFile>& file) {
  if (!file || file->size == Extent{}) return {};
  // A file that cannot be decoded keeps its entry with an empty region, so it is not read again at
  // every draw.
  const auto [entry, isNew] = loose_.try_emplace(file->path);
  if (const SdlSurface surface = isNew ? decode(file->path) : nullptr)
    entry->second = upload(pixelsOf(*surface));
  // Set on every call, since another object may now stand for the same path, and after the upload,
  // which replaces the whole entry.
  entry->second.user = file;
  return entry->second.region;
}

void Textures::freeUnused() {
  // Pictures in the atlas have no texture of their own to free, so their entries stay.
  std::erase_if(loose_, [](const auto& entry) { return entry.second.own && entry.second.user.expired(); });
}

// A picture in the atlas has 0 bytes of its own; its share is counted in the atlas's total.
double Textures::bytes() const {
  double bytes = atlas_.bytes();
  for (const auto& [path, picture] : loose_) bytes += picture.bytes;
  for (const auto& [sheet, loaded] : sheets_) {
    for (const Picture& picture : loaded.pictures) bytes += picture.bytes;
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
  const bool isSmall = std::max(pixels.width, pixels.height) <= largestShared * density_;
  return isSmall && atlas_.pageCount() > 0 ? Picture{atlas_.add(pixels)} : uploadAlone(pixels);
}

Textures::Picture Textures::uploadAlone(const Pixels& pixels) const {
  SdlTexture texture = makeTexture(renderer_, pixels);
  // The region holds a bare pointer, which stays good as long as the `Picture` keeps the texture.
  const Region region{.texture = texture.get(), .isOpaque = pixels.isOpaque()};
  return {region, std::move(texture), 4.0 * pixels.width * pixels.height};
}

Textures::Sheet& Textures::open(const ImageSheet& sheet, std::launch when) {
  const auto [entry, isNew] = sheets_.try_emplace(&sheet);
  // The task uses `this` and the sheet by reference, so the sheet must outlive it. Destroying the
  // future of an async task waits for its end, and `sheets_` goes before the members that `decode`
  // reads.
  if (isNew) entry->second.decoding = std::async(when, [this, &sheet] { return decode(sheet.path); });
  return entry->second;
}

void Textures::uploadNextFrame(const ImageSheet& sheet, Sheet& loading) {
  // `get` waits if need be and leaves the future invalid, so this happens once a sheet.
  if (loading.decoding.valid()) loading.decoded = loading.decoding.get();
  // An unreadable sheet gets empty pictures for all its frames, or the callers' loops would never
  // end.
  if (!loading.decoded) return loading.pictures.resize(sheet.frames.size());
  // The first large enough sheet brings the page into being. White moves there too, so that plain
  // fills share a texture with the small pictures; its old texture is kept.
  if (atlas_.pageCount() == 0 && sheet.frames.size() >= framesWorthAPage)
    white_.region = atlas_.add(whitePicture);

  const Pixels pixels = pixelsOf(*loading.decoded);
  // Found from the picture itself, because `decode` may have fallen back on the plain file: 1024
  // pixels for a content width of 512 give 2.
  const int scale =
      std::min(pixels.width / sheet.sheetContentWidth, pixels.height / sheet.sheetContentHeight);
  const SheetFrame& f = sheet.frames[loading.pictures.size()];
  loading.pictures.push_back(
      upload(pixels.part(f.x * scale, f.y * scale, f.width * scale, f.height * scale)));
  // The decoded sheet is needed no longer once its last frame is uploaded.
  if (loading.pictures.size() == sheet.frames.size()) loading.decoded.reset();
}

}  // namespace pelloran
