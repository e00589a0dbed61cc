// Pixels with transparency: what SVG is rendered to and PNG files are made from. Failures throw.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace pelloran::pictures {

class Bitmap {
 public:
  Bitmap(int width, int height);  // transparent
  explicit Bitmap(const std::string& pngPath);

  // Renders a document over the whole bitmap. `name` is for the error message.
  void render(const std::string& svg, const std::string& name);
  void paste(const Bitmap& other, int x, int y);
  // The file has straight alpha, and appears whole or not at all.
  void save(const std::string& pngPath) const;

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace pelloran::pictures
