/*
 * Builds the ground layer of the battlefield from back to front: a textured fill, a gradient, the
 * horizon line and, if the scenery has a wood, a row of wood strips. All of it hangs in one group
 * under worldGrp, which is returned.
 */
#include "defenseGame/background/EarthGround.h"

#include <cmath>

#include "defenseGame/background/sway.h"
#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"
#include "imageSheet/sheets.h"
#include "questParam/QuestParam.h"

namespace pelloran {
namespace {

constexpr double horizonY = 124;
constexpr double horizonWidth = 2;
constexpr double stripBottom = g::CH / 2;
constexpr double stripOverlap = 10;

void plantStrips(const Group& ground, const Scenery& scenery, double gameWidth) {
  // Strips start g::CW - 10 apart, so the overlaps shorten the row and one more strip makes up for
  // it. A gameWidth of 2 * g::CW gives three, starting at 0, g::CW - 10 and 2 * g::CW - 20.
  const int count = static_cast<int>(std::ceil(gameWidth / g::CW)) + 1;
  for (int i = 0; i < count; ++i) {
    const Point corner{i * (g::CW - stripOverlap), stripBottom};
    // The wood is read unchecked, as EarthGround calls this only for a scenery that has one.
    ground.image(sheet::world_shinrin[woodPath(*scenery.wood)], corner, {.anchor = Anchor::bottomLeft});
    if (!scenery.woodFrontTrans) continue;
    const WoodFrontTransParam front = woodFrontTransParam(*scenery.woodFrontTrans);
    sway(
        ground.image(sheet::world_shinrin[front.path], corner + front.offset, {.anchor = Anchor::bottomLeft}),
        front.transition);
  }
}

}  // namespace

Group EarthGround(const Group& worldGrp, const Scenery& scenery, double gameWidth) {
  const Group ground = worldGrp.group();
  const Point corner{0, horizonY};
  const Extent size{gameWidth, g::CH - horizonY};

  const Shape fill = ground.rect(corner, size, {.anchor = Anchor::topLeft, .tint = scenery.earthGroundColor});
  // Any texture other than floor_brown is drawn as shiwa.
  setTexture(scenery.earthGroundTexture == EarthGroundTexture::floor_brown ? "floor_brown" : "shiwa", fill);
  ground.image(sheet::world["earthGrad_24098"], corner, {.size = size, .anchor = Anchor::topLeft});
  ground.line(corner, {gameWidth, horizonY}, horizonWidth, Color::black);
  if (scenery.wood) plantStrips(ground, scenery, gameWidth);
  return ground;
}

}  // namespace pelloran
