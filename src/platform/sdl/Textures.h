// The pictures, loaded ahead or else when first drawn. Small ones of every sheet share an atlas, so that a
// crowd of figures is one draw call; a large loose picture has a texture of its own, freed with its last
// user.
#pragma once

#include <future>
#include <map>
#include <unordered_map>

#include "platform/display/ImageSheet.h"
#include "platform/display/PictureFiles.h"
#include "platform/sdl/Atlas.h"

namespace pelloran {

class Textures {
 public:
  // `density` is 1 for the plain files and 2 for their "@2x" twins.
  Textures(SDL_Renderer* renderer, const Files& files, int density);

  int density() const { return density_; }
  Region white() const { return white_.region; }
  Region of(Frame frame);
  Region of(const std::shared_ptr<const PictureFile>& file);
  // A few milliseconds' work towards having all of these sheets. Their files are decoded on another thread.
  void loadAhead(std::span<const ImageSheet* const> sheets);
  void freeUnused();
  double bytes() const;

 private:
  struct Picture {
    Region region;
    SdlTexture own;  // null for one in the atlas
    double bytes = 0;
    std::weak_ptr<const PictureFile> user;
  };

  struct Sheet {
    std::future<SdlSurface> decoding;
    SdlSurface decoded;             // until every frame has been uploaded
    std::vector<Picture> pictures;  // of the frames that have been
  };

  SdlSurface decode(std::string_view path) const;
  Picture upload(const Pixels& pixels);
  Picture uploadAlone(const Pixels& pixels) const;
  Sheet& open(const ImageSheet& sheet, std::launch when);
  void uploadNextFrame(const ImageSheet& sheet, Sheet& loading);

  SDL_Renderer* renderer_;
  const Files& files_;
  int density_;
  Atlas atlas_;
  Picture white_;
  std::unordered_map<const ImageSheet*, Sheet> sheets_;
  std::map<std::string, Picture> loose_;
};

}  // namespace pelloran
