/*
 * Lines pictures up against the direction of drift, then moves them on a timer and sends those
 * that have left to the back of the row.
 */
#include "gen/widget/ScrollingBackGround.h"

#include "platform/display/Stage.h"

namespace pelloran {

ScrollingBackGround::ScrollingBackGround(const Group& parent, Random& random,
                                         const ScrollingBackGroundParam& param)
    : Group(parent.group(param.at)) {
  const double heading = param.direction == ScrollingBackGroundParam::Direction::moveToLeft ? -1 : 1;
  const double width = param.size.width;

  double x = param.randomPos ? heading * random.between(0, *param.randomPos) : 0;
  for (const std::string& path : param.img) {
    image(path, {x, 0}, {.size = param.size, .alpha = param.alpha});
    x -= heading * width;
  }

  const Clock& clock = stage().clock();
  timerHandler = every(param.time, [&clock, heading, width, pictures = children(), speed = param.speed,
                                    last = clock.now()]() mutable {
    // Uses the time really elapsed, so a late tick moves further instead of slowing the drift.
    const double distance = speed * (clock.now() - last);
    last = clock.now();
    for (const Node& picture : pictures) picture.moveBy({heading * distance, 0});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const Node& ahead = i == 0 ? pictures.back() : pictures[i - 1];
      // Moving left with width 800, a picture past -800 goes 800 to the right of its predecessor.
      // The first one follows the last, closing the ring.
      if (heading * pictures[i].x() > width) pictures[i].setX(ahead.x() - heading * width);
    }
  });
}

}  // namespace pelloran
