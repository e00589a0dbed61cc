/*
 * Scatters pieces over a turned square inside the box, then keeps each one falling in an endless
 * chain of tweens. When a fall completes, its callback puts the piece back at the top edge and
 * starts the next fall with a new random duration.
 */
#include "gen/spare/Drop.h"

#include <algorithm>
#include <numbers>

namespace pelloran {
namespace {

constexpr Extent raindrop{1, 45};

// The pieces fall through a square that fills the box however it is turned.
struct Shower {
  Random& random;
  DropSettings param;
  // Half the diagonal of a square on the longer side: a 300 by 400 box gives 282, cut down from
  // 282.8.
  int half = static_cast<int>(std::max(param.size.width, param.size.height) * std::numbers::sqrt2 / 2);

  double within(int reach) const { return random.between(-reach, reach); }
  double bottomFor(const Node& piece) const { return half + piece.height(); }

  Shape makePiece(const Group& field) const {
    const Point at{within(half), within(half)};
    if (param.type == DropSettings::Type::rain) {
      return field.rect(at, raindrop, {.anchor = Anchor::bottom, .alpha = param.alpha});
    }
    const auto side = [this] { return 1.0 * random.between(4, 10); };
    const auto channel = [this] { return random.between(0, 255) / 255.0; };
    return field.rect(
        at, {side(), side()},
        {.tint = {channel(), channel(), channel()}, .alpha = param.alpha, .rotation = within(180)});
  }

  void fall(const Node& piece, double time) const {
    const bool flutters = param.type == DropSettings::Type::confetti && param.xMargin;
    piece.to({.x = piece.x() + (flutters ? within(*param.xMargin / 2) : 0),
              .y = bottomFor(piece),
              .rotation = flutters ? within(180) : 0,
              .time = time,
              .tag = param.tweenTag,
              .onComplete = [*this, piece] {
                // The callback copies the whole `Shower`, because the one in `Drop` is gone by
                // then. The copy still refers to the same `Random`, which must outlive the tweens.
                piece.setPosition({within(half), -1.0 * half});
                fall(piece, param.time * (0.5 + random.fraction()));
              }});
  }
};

}  // namespace

Group Drop(const Group& parent, Random& random, const DropSettings& param) {
  Group box = parent.container(param.at, param.size);
  const Group field = box.group();
  field.setRotation(param.rotation);
  const Shower shower{random, param};
  for (int i = 0; i < param.volume; ++i) {
    const Shape piece = shower.makePiece(field);
    const double bottom = shower.bottomFor(piece);
    // The first fall gets only its share of the time, so that speeds match. With `half` 282 and a
    // raindrop of 45, `bottom` is 327 and the full path 609; from y = 0 that is 327/609, about
    // 0.54 of `time`.
    shower.fall(piece, param.time * (bottom - piece.y()) / (bottom + shower.half));
  }
  return box;
}

}  // namespace pelloran
