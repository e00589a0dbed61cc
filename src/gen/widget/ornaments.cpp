/*
 * Adds decoration to existing shapes and makes small animated or fitted pieces. The shape helpers
 * set a texture, a stroke or both on the shape they are given. The sprite, ring and ray helpers
 * start their own animation, and the ring removes itself when done. The two text helpers measure a
 * laid-out text first and then decide how to make it fit.
 */
#include "gen/widget/ornaments.h"

#include <algorithm>

#include "gen/catalog/g.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr double arrowPassTime = 400;
constexpr double rimWidth = 3;
constexpr double inkWidth = 1.2;
constexpr Extent weaveTile{37, 37};
constexpr double hemWidth = 1.5;
constexpr Rgb hemColour{0.36, 0.24, 0.16};

struct Tiling {
  std::string_view name;
  const char* path;
  double down;                   // tiles over the height
  std::optional<double> across;  // absent: the tiles are square
};

constexpr Tiling tilings[] = {
    {"ajiro", "img/texture/ajiro_001_128128.png", 3, 6},
    {"shiwa", "img/texture/shiwa_001_128128.png", 4},
    {"floor_brown", "img/texture/floor_002_128128.png", 4},
    {"washi", "img/texture/washi_001_128128.png", 2.4},
};

}  // namespace

Sprite SlideArrowSprite(const Group& parent, Point at) {
  Sequence beckon{.time = arrowPassTime, .bounce = true};
  for (const SheetFrame& frame : sheet::slideArrowSprite.frames) {
    // Stores the address of the sheet's own frame, so the loop must go by reference: a copy would
    // leave a dangling pointer.
    beckon.frames.push_back({&sheet::slideArrowSprite, &frame});
  }
  Sprite sprite = parent.sprite(beckon, at);
  sprite.play();
  return sprite;
}

void ViewMaskCircle::burst(const Group& parent, Point at, double delay) const {
  // Starts invisible and takes startAlpha in onStart, so nothing shows while the delay runs.
  const Image ring = parent.image(sheet::gen["maskCircle_9696"], at, {.size = size, .alpha = 0});
  ring.to({.scale = endScale,
           .alpha = endAlpha,
           .time = time,
           .delay = delay,
           .onStart = [ring, alpha = startAlpha] { ring.setAlpha(alpha); },
           .onComplete = [ring] { ring.remove(); }});
}

void addRadiation(const Group& parent, Point at, int rarity) {
  // Below g::rare there are no rays. Exactly g::rare gets the first picture, and anything higher
  // gets the second.
  if (rarity < g::rare) return;
  const char* rays =
      rarity == g::rare ? "img/radiation/radiation_256256.png" : "img/radiation/radiation_rb_256256.png";
  parent.image(rays, at, {.size = Extent{320, 320}}).to({.rotation = 180, .time = 12000});
}

void addWaves(const Shape& panel) {
  panel.setTexture({.path = "img/texture/waves_9648.png", .tile = {96, 48}});
}

Shape listBand(const Group& parent, double top, Extent size, Rgb colour) {
  Shape cloth = parent.rect({g::CW / 2, top}, size, {.anchor = Anchor::top, .tint = colour});
  addWaves(cloth);
  cloth.setStroke(hemWidth, hemColour);
  return cloth;
}

void addRim(const Shape& panel) { panel.setStroke(rimWidth, gilt); }

void addInkLine(const Shape& plate) { plate.setStroke(inkWidth, inkColour); }

void addWeave(const Shape& plate) {
  plate.setTexture({.path = "img/texture/ajiro_001_128128.png", .tile = weaveTile});
  addInkLine(plate);
}

Text fittedText(const Group& parent, std::string_view text, Point at, TextStyle style) {
  // Takes the height out of the style to measure the text without a limit; a style without a
  // height throws here. A text that fits is released from its owner and returned. A taller one is
  // dropped at the end of the if and made again, shrunk to the box.
  const double boxHeight = std::exchange(style.height, std::nullopt).value();
  if (Owned<Text> loose = parent.text(text, at, style); loose.height() <= boxHeight) return loose.release();
  style.height = boxHeight;
  style.shrinkToFit = true;
  return parent.text(text, at, style);
}

Text squeezedText(const Group& parent, std::string_view text, Point at, const TextStyle& style,
                  double maxWidth) {
  // Narrower than this, letters lose their shape: a longer text is made smaller as well.
  constexpr double narrowest = 0.6;
  Text line = parent.text(text, at, style);
  const double fit = maxWidth / line.width();
  // Only the width is squeezed down to 0.6; beyond that the height shrinks too. For a maximum of
  // 120, a text 200 wide gets 0.6 by 1, and one 240 wide gets 0.5 by about 0.83.
  if (fit < 1) line.setScale(fit, std::min(1.0, fit / narrowest));
  return line;
}

void setTexture(std::string_view name, const Shape& rectangle) {
  for (const Tiling& tiling : tilings) {
    if (tiling.name != name) continue;
    // Tile size comes from the shape's size at this moment, so a later resize needs another call.
    // On 600 by 300, "ajiro" gets 600 / 6 by 300 / 3, or 100 by 100. An unlisted name changes
    // nothing.
    const double height = rectangle.height() / tiling.down;
    const double width = tiling.across ? rectangle.width() / *tiling.across : height;
    rectangle.setTexture({.path = tiling.path, .tile = {width, height}});
  }
}

}  // namespace pelloran
