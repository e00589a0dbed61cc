/*
 * Builds a tiled backdrop, mirrors pictures in place, and redraws the pictures beside a number.
 * The redrawing methods remove the old object before storing the new one in the same handle.
 */
#include "gen/spare/pictures.h"

#include "gen/widget/ScreenCover.h"

namespace pelloran {

Texture::Texture(const Group& parent, const Param& param) : view(parent.group(screenCentre)) {
  constexpr double overhang = 60;
  constexpr Extent size{g::CW + 2 * overhang, g::CH + 2 * overhang};
  // Tiles are square and sized from the width, so `num` must not be 0.
  const double side = size.width / param.num;
  base = view.rect({}, size, {.tint = param.baseColor});
  pattern = view.rect({}, size);
  pattern.setTexture(
      {"gen/Texture/" + std::string(param.img) + ".png", {side, side}, param.wrapX, param.wrapY});
}

void flip(const Node& picture, Axis axis, Point anchor) {
  if (axis == Axis::x) {
    picture.setXScale(-1);
    // Mirroring turns the picture about its anchor, so it is moved back over its old area. At
    // width 100, an anchor x of 0 moves it by 100, 0.5 by 0 and 1 by -100.
    picture.moveBy({picture.width() * (1 - 2 * anchor.x), 0});
  } else {
    picture.setYScale(-1);
    picture.moveBy({0, picture.height() * (1 - 2 * anchor.y)});
  }
}

void ImaberCompanions::setColon(std::string_view pathPrefix, const Place& first, const Place& second) {
  const std::string path = std::string(pathPrefix) + "colon.png";
  updateVal(colon1, path, first);
  updateVal(colon2, path, second);
}

void ImaberCompanions::updateTank(int count, std::string_view path, double mw, Extent size) {
  tank.remove();
  tank = view_.group({-mw, 0});
  for (int i = 0; i < count; ++i)
    tank.image(path, {i * size.width, 0}, {.size = size, .anchor = Anchor::topLeft});
}

void ImaberCompanions::updateVal(Image& kept, std::string_view path, const Place& place) const {
  // Once the handle is overwritten, the old picture could no longer be reached through it.
  kept.remove();
  kept = view_.image(path, place.at, {.size = place.size, .anchor = Anchor::topRight});
}

}  // namespace pelloran
