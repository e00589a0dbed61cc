/*
 * Makes a node from a colour, else a picture, else a bare touch area, and has it swallow touches
 * whichever it is.
 */
#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

Node draw(const Group& parent, const ScreenCoverParam& param) {
  if (param.color) return parent.rect(param.at, param.size, {.tint = *param.color, .alpha = param.alpha});
  if (param.img) return parent.image(*param.img, param.at, {.size = param.size, .alpha = param.alpha});
  // Nothing is drawn in this case, so alpha has no effect.
  return parent.touchArea(param.at, param.size);
}

}  // namespace

Node ScreenCover(const Group& parent, const ScreenCoverParam& param) {
  Node cover = draw(parent, param);
  cover.swallowTouches();
  return cover;
}

Node dimmer(const Group& parent, double alpha) {
  return ScreenCover(parent, {.color = pureBlack, .alpha = alpha});
}

}  // namespace pelloran
