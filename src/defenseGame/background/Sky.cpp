#include "defenseGame/background/Sky.h"

#include "defenseGame/background/sway.h"
#include "gen/widget/ScrollingBackGround.h"
#include "imageSheet/sheets.h"
#include "questParam/QuestParam.h"

namespace pelloran {
namespace {

constexpr double farMagnif = 0.2;

ScrollingBackGroundParam moveSkyParam() {
  return {
      .img = {"img/cloud/cloud_1_568160.png", "img/cloud/cloud_2_568160.png", "img/cloud/cloud_3_568160.png"},
      .at = {g::CW / 2, g::CH / 4},
      .size = {g::CW, g::CH / 2},
      .time = 100,
      .speed = 0.002,
      .randomPos = 100};
}

}  // namespace

Sky::Sky(const Group& worldGrp, const Scenery& scenery, double gameWidth, Random& random) {
  const Group sky = worldGrp.group();
  const Extent band{gameWidth, g::CH / 2};
  follow(sky.rect({}, band, {.anchor = Anchor::topLeft}), farMagnif);
  sky.rect({}, band, {.anchor = Anchor::topLeft, .tint = scenery.skyColor, .alpha = 0.9});

  if (scenery.moveSkyType) {
    const ScrollingBackGround clouds(sky, random, moveSkyParam());
    cloudTimer_ = clouds.timerHandler;
    follow(clouds, farMagnif);
  }
  for (const std::optional<MountType>& type : {scenery.bMountType, scenery.fMountType}) {
    if (!type) continue;
    const MountainParam mountain = mountainParam(*type);
    const Group holder = sky.group(mountain.at);
    const Image picture = holder.image(sheet::world_back[mountain.path], {}, {.anchor = Anchor::top});
    if (mountain.transition) sway(picture, *mountain.transition);
    follow(holder, mountain.xMagnif);
  }
}

void Sky::updateSky(double worldX) const {
  for (const Layer& layer : layers_) layer.node.setX(layer.xAt(worldX));
}

void Sky::slideSky(double worldX, double time) const {
  for (const Layer& layer : layers_) layer.node.to({.x = layer.xAt(worldX), .time = time});
}

}  // namespace pelloran
