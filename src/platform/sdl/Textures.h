// The pictures, loaded when first drawn. Small ones of every sheet share an atlas, so that a crowd of
// figures is one draw call; a large loose picture has a texture of its own, freed with its last user.
#pragma once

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
  Region white() const { return white_; }
  Region of(Frame frame);
  Region of(const std::shared_ptr<const PictureFile>& file);
  void freeUnused();
  double bytes() const;

 private:
  struct Picture {
    Region region;
    SdlTexture own;  // null for one in the atlas
    double bytes = 0;
    std::weak_ptr<const PictureFile> user;
  };

  SdlSurface decode(std::string_view path) const;
  Picture upload(const Pixels& pixels);
  std::vector<Picture> load(const ImageSheet& sheet);

  SDL_Renderer* renderer_;
  const Files& files_;
  int density_;
  Atlas atlas_;
  Region white_;
  std::unordered_map<const ImageSheet*, std::vector<Picture>> sheets_;
  std::map<std::string, Picture> loose_;
};

}  // namespace pelloran
