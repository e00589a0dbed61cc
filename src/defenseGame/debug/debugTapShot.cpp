/*
 * Lays a touch area over the upper half of the whole field and turns each tap into a falling shot.
 */
#include "defenseGame/debug/debugTapShot.h"

#include "defenseGame/Level.h"
#include "defenseGame/deck/DeckBar.h"

namespace pelloran {

Shape debugTapShot(Level& level) {
  const Extent sky{level.field().quest.gameWidth, g::CH / 2};
  const Shape area = level.field().worldGrp.touchArea({sky.width / 2, sky.height / 2}, sky);
  // The handler keeps a reference to the level, so the area must not outlive it.
  area.onTap([&level](Point onStage) {
    if (!level.deck().isDeckEnabled()) return false;
    Field& field = level.field();
    // The tap arrives in stage coordinates, which differ from the field's once it has scrolled.
    const Point at = field.worldGrp.fromStage(onStage);
    const auto side = field.random.between(1, 2) == 1 ? Shooter::Kind::fighter : Shooter::Kind::enemy;
    field.addShot({.kind = side},
                  {.startX = at.x, .startY = at.y, .moveType = ShotVelocity{.y = 4}, .power = 30000},
                  g::maxFps);
    return true;
  });
  return area;
}

}  // namespace pelloran
