/*
 * Wraps a cairo image surface in the few operations that making pictures needs: drawing SVG
 * through librsvg, laying one surface over another, and reading and writing PNG. Each drawing call
 * opens its own cairo context on the surface and drops it on return.
 */
#include "Bitmap.h"

#include <librsvg/rsvg.h>

#include <filesystem>

namespace pelloran::pictures {
namespace {

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void check(cairo_status_t status, const std::string& path) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

Bitmap::Bitmap(const std::string& pngPath)
    : surface_(cairo_image_surface_create_from_png(pngPath.c_str()), cairo_surface_destroy) {
  // Cairo gives back a surface in an error state, not a null pointer, when it cannot read the
  // file.
  check(cairo_surface_status(surface_.get()), pngPath);
}

void Bitmap::render(const std::string& svg, const std::string& name) {
  const Pen pen(cairo_create(surface_.get()), cairo_destroy);
  // The document is scaled to fit this rectangle, so one SVG serves bitmaps of different sizes.
  const RsvgRectangle viewport{0, 0, 1.0 * cairo_image_surface_get_width(surface_.get()),
                               1.0 * cairo_image_surface_get_height(surface_.get())};
  g_autoptr(GError) error = nullptr;
  const Document document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!document || !rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error)) {
    throw std::runtime_error(name + ": " + (error ? error->message : "cannot be rendered"));
  }
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
  const Pen pen(cairo_create(surface_.get()), cairo_destroy);
  cairo_set_source_surface(pen.get(), other.surface_.get(), x, y);
  cairo_paint(pen.get());
}

void Bitmap::save(const std::string& pngPath) const {
  // The draft lies beside its target, so the rename stays within one file system and replaces the
  // old file in a single step.
  const std::string draft = pngPath + ".draft";
  std::filesystem::create_directories(std::filesystem::absolute(pngPath).parent_path());
  check(cairo_surface_write_to_png(surface_.get(), draft.c_str()), pngPath);
  std::filesystem::rename(draft, pngPath);
}

}  // namespace pelloran::pictures
