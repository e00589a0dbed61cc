/*
 * Builds a shape from convex polygons. paintShape picks the picture and calls fill, then stroke,
 * so that the line lies on top. Both take polygons from outline and send them through paint, which
 * cuts a tiled fill at the tile borders, and emit, which makes the vertices. Soft edges are rings
 * whose coverage falls from 1 to 0 across one screen pixel. fill and stroke call dip first,
 * because paint and emit read the region, colour and alpha that it stores.
 */
#include "platform/sdl/ShapePainter.h"

namespace pelloran {
namespace {

struct Corner {
  Point at;  // in the shape's coordinates
  double coverage;
};

using Polygon = std::vector<Corner>;

// What is left of a convex polygon where `side` times its distance past `edge` is not negative.
Polygon cut(const Polygon& polygon, double Point::*axis, double edge, double side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const double depthA = (a.at.*axis - edge) * side, depthB = (b.at.*axis - edge) * side;
    if (depthA >= 0) kept.push_back(a);
    // The edge crosses this side: from 7 to 15 with the edge at 10, the depths are -3 and 5 and t
    // is 0.375. A corner exactly on the edge has depth 0, so it is kept above and not added again
    // here.
    if (depthA * depthB < 0) {
      const double t = depthA / (depthA - depthB);
      kept.push_back({a.at + (b.at - a.at) * t, std::lerp(a.coverage, b.coverage, t)});
    }
  }
  return kept;
}

// Calls `each` with the piece of the polygon in every row, or column, of tiles that it touches.
void slice(const Polygon& polygon, double Point::*axis, double origin, double pitch, const auto& each) {
  if (polygon.size() < 3) return;
  const auto [low, high] = std::ranges::minmax(polygon, {}, [&](const Corner& c) { return c.at.*axis; });
  // From -3 to 12 with origin 0 and pitch 10 this visits tiles -1, 0 and 1. A polygon that ends
  // right on a border does not enter the next tile.
  for (int tile = static_cast<int>(std::floor((low.at.*axis - origin) / pitch));
       origin + tile * pitch < high.at.*axis; ++tile) {
    each(cut(cut(polygon, axis, origin + tile * pitch, 1), axis, origin + (tile + 1) * pitch, -1), tile);
  }
}

// Where in the picture a point lies that is `tiles` from the shape's edge, within tile number `tile`.
double wrapped(double tiles, int tile, Wrap wrap) {
  if (wrap == Wrap::clamp) return std::clamp(tiles, 0.0, 1.0);
  // The tile is passed in because a corner on its far border belongs to two tiles: 1.0 in tile 0
  // must give 1, not 0. At 1.25 in tile 1 a plain repeat gives 0.25 and a mirrored one 0.75.
  return wrap == Wrap::mirroredRepeat && tile % 2 != 0 ? 1 - (tiles - tile) : tiles - tile;
}

class ShapePainter {
 public:
  ShapePainter(const ShapeState& shape, const Affine& toScreen, DrawList& list)
      : shape_(shape), box_(shape.box()), toScreen_(toScreen), list_(list) {
    const double pixels = toScreen.magnification();
    // Upright rectangles stay hard, or neighbours would show a seam.
    if (shape.radius() > 0 || !toScreen.isUpright()) feather_ = 0.5 / pixels;
    // Larger arcs on the screen get more steps: a radius of 64 pixels gives 11 for each corner.
    if (shape.radius() > 0) arcSteps_ = 2 + static_cast<int>(std::sqrt(shape.radius() * pixels) * 1.2);
  }

  void fill(const Region& region, double alpha) {
    dip(region, shape_.tint, alpha, shape_.texture != nullptr);
    // Before painting, so that only what lies beneath is cut back. A soft edge lets the background
    // through and cannot claim to hide it.
    if (region.isOpaque && alpha >= 1 && feather_ == 0) list_.willHide(toScreen_(box_));
    paint(outline(-feather_, 1));
    if (feather_ > 0) ring(outline(-feather_, 1), outline(feather_, 0));
  }

  void stroke(const Region& white, double alpha) {
    const double half = std::max(shape_.strokeWidth / 2, feather_);
    // With soft edges, a line thinner than a pixel is drawn one pixel wide and fainter: at 0.4
    // pixels, half is 0.5 pixels and alpha is multiplied by 0.4.
    dip(white, shape_.strokeColour, alpha * shape_.strokeWidth / 2 / half, false);
    const Polygon inner = outline(feather_ - half, 1), outer = outline(half - feather_, 1);
    ring(inner, outer);
    if (feather_ == 0) return;
    ring(outline(-half - feather_, 0), inner);
    ring(outer, outline(half + feather_, 0));
  }

 private:
  void dip(const Region& region, Rgb colour, double alpha, bool isTiled) {
    region_ = region;
    colour_ = colour;
    alpha_ = alpha;
    isTiled_ = isTiled;
  }

  // The shape's edge, moved outwards by `offset`.
  Polygon outline(double offset, double coverage) const {
    const Point half{std::max(0.0, box_.width() / 2 + offset), std::max(0.0, box_.height() / 2 + offset)};
    const double radius = arcSteps_ > 0 ? std::max(0.0, shape_.radius() + offset) : 0;
    // Outlines of one shape have 4 * (arcSteps_ + 1) corners in the same order, even where the
    // radius has shrunk to 0, and ring relies on that to pair them.
    Polygon polygon;
    double degrees = 0;
    for (const Point side : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}}) {
      const Point centre = box_.centre() + Point{side.x * (half.x - radius), side.y * (half.y - radius)};
      for (int step = 0; step <= arcSteps_; ++step) {
        const double angle = toRadians(degrees + 90.0 * step / std::max(arcSteps_, 1));
        polygon.push_back({centre + Point{std::cos(angle), std::sin(angle)} * radius, coverage});
      }
      degrees += 90;
    }
    return polygon;
  }

  void ring(const Polygon& inner, const Polygon& outer) {
    for (size_t i = 0; i < inner.size(); ++i) {
      const size_t next = (i + 1) % inner.size();
      paint({inner[i], outer[i], outer[next], inner[next]});
    }
  }

  void paint(const Polygon& polygon) {
    if (!isTiled_) return emit(polygon, [](Point) { return Point{0.5, 0.5}; });
    const TextureFill& fill = shape_.fill;
    slice(polygon, &Point::x, box_.left, fill.tile.width, [&](const Polygon& strip, int column) {
      slice(strip, &Point::y, box_.top, fill.tile.height, [&](const Polygon& piece, int row) {
        emit(piece, [&](Point at) {
          return Point{wrapped((at.x - box_.left) / fill.tile.width, column, fill.wrapX),
                       wrapped((at.y - box_.top) / fill.tile.height, row, fill.wrapY)};
        });
      });
    });
  }

  void emit(const Polygon& polygon, const auto& placeInPicture) {
    vertices_.clear();
    for (const auto& [at, coverage] : polygon) {
      vertices_.push_back(
          vertexOf(toScreen_(at), paintOf(colour_, alpha_ * coverage), region_.at(placeInPicture(at))));
    }
    list_.add(region_.texture, vertices_);
  }

  const ShapeState& shape_;
  Bounds box_;
  Affine toScreen_;
  DrawList& list_;
  double feather_ = 0;
  int arcSteps_ = 0;
  Region region_;
  Rgb colour_;
  double alpha_ = 1;
  bool isTiled_ = false;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace

void paintShape(const ShapeState& shape, const Affine& toScreen, double alpha, Textures& textures,
                DrawList& list) {
  const Bounds box = shape.box();
  const double rim = shape.strokeWidth;
  const Bounds reach{box.left - rim, box.top - rim, box.right + rim, box.bottom + rim};
  if (box.isEmpty() || toScreen(reach).within(list.clip()).isEmpty()) return;

  ShapePainter painter(shape, toScreen, list);
  if (shape.fillAlpha > 0) {
    const Region region = shape.texture ? textures.of(shape.texture) : textures.white();
    // Without a texture the fill is skipped, and the stroke is still drawn.
    if (region.texture) painter.fill(region, alpha * shape.fillAlpha);
  }
  if (shape.strokeWidth > 0) painter.stroke(textures.white(), alpha * shape.strokeAlpha);
}

}  // namespace pelloran
