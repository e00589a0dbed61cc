/*
 * Draws the field at the scale that fits the screen height into the strip. Back, fortresses,
 * markers and window are added in that order, so the later lie over the earlier. The fortresses
 * are drawn once; update() has to be called for the rest to follow the battle.
 */
#include "defenseGame/debug/LineMap.h"

#include "defenseGame/Field.h"
#include "defenseGame/chara/Boss.h"
#include "defenseGame/chara/Walker.h"

namespace pelloran {
namespace {

constexpr double cornerRadius = 2;
constexpr Extent shotMarker{4, 4};

}  // namespace

LineMap::LineMap(const Group& parent, Point at, double height, const Field& field)
    : field_(field), scale_(height / g::CH), view_(parent.group(at)) {
  view_.roundedRect({}, {field.quest.gameWidth * scale_, height}, cornerRadius,
                    {.anchor = Anchor::topLeft, .alpha = 0.9});
  mark(view_, field.queen->body(), Color::tenshoku);
  mark(view_, field.satan->body(), Color::bengara);
  markers_ = view_.group();
  window_ = view_.roundedRect({}, {g::CW * scale_, height}, cornerRadius,
                              {.anchor = Anchor::topLeft, .tint = {0, 0, 0}});
  window_.setFillAlpha(0.1);
  window_.setStroke(2, Color::tenshoku);
}

void LineMap::update() const {
  // The world moves left as the view moves right, hence the minus: a world at -300 with a scale of
  // 0.1 puts the window at 30.
  window_.setX(-field_.worldGrp.x() * scale_);
  // The markers have a group of their own so that emptying it spares the fortresses and the
  // window.
  markers_.removeChildren();
  field_.forEachWalker([this](const Walker& walker) {
    if (walker.body()) mark(markers_, walker.body(), walker.isAlly() ? Color::tenshoku : Color::bengara);
  });
  field_.forEachShot([this](const Shot& shot) {
    if (!shot.entry().shotImgParam) return;
    markers_.rect(shot.body().position() * scale_, shotMarker, {.tint = Color::yamabuki});
  });
}

void LineMap::mark(const Group& layer, const Node& body, Rgb colour) const {
  layer.rect(body.position() * scale_, {body.width() * scale_, body.height() * scale_}, {.tint = colour});
}

}  // namespace pelloran
