#include "defenseGame/chara/FieldChara.h"

#include <algorithm>

#include "charaBoneParam/Figure.h"
#include "defenseGame/Field.h"

namespace pelloran {

FieldChara::FieldChara(Field& field, int id, const Group& layer, Point at)
    : field_(field), id_(id), view_(layer.group(at)) {}

void FieldChara::hurt(int damage) {
  if (HP_) {
    HP_ = std::max(0.0, *HP_ - damage);
    bar_.update(*HP_);
  }
  bone_.quake();
}

void FieldChara::addBar(const Group& parent, const HPBarParam& place, double HP, double maxHP) {
  HP_ = HP;
  bar_ = HPBar(parent, hitPointBar({place.x, place.y}, {place.w, place.h}, HP, maxHP));
}

void FieldChara::addBody(const CharaTypeParam& param, g::filter::Row filter) {
  body_ = field_.addBody(view_.position(), {param.bodyW(), param.bodyH()}, filter, id_);
  shadow_ = makeShadow(field_.shadowGrp, view_.position() + param.shadowOffset(), param);
}

}  // namespace pelloran
