#include "defenseGame/chara/Boss.h"

#include "charaBoneParam/cast.h"
#include "defenseGame/Field.h"

namespace pelloran {
namespace {

constexpr Bounds blastSpread{-24, -10, 24, 10};  // around its foot

}  // namespace

Boss::Boss(Field& field, const Group& bars, int id, std::string_view charaType, double x,
           std::optional<int> maxHP)
    : FieldChara(field, id, field.fortressGrp, {x, getCharaTypeParam(charaType).bodyY()}),
      param_(getCharaTypeParam(charaType)),
      maxHP_(maxHP) {
  bone_ = Bone(view_, getCharaType(charaType));
  if (maxHP) addBar(bars, param_.HPBar.value(), *maxHP, *maxHP);
  addBody(param_, param_.type == CharaSide::queen ? g::filter::queen_body : g::filter::satan_body);
}

void Boss::win() const { bone_.win(field_.random); }

void Boss::lose() {
  const auto explode = [this] {
    const Point foot = view_.position() + Point{0, param_.bodyH() / 2};
    field_.effects.explosion(EffectSize::m, foot + field_.scatter(blastSpread));
    field_.play(QuestSound::explosion001);
  };
  shadow_.remove();
  blast_ = view_.every(g::loseBossBombPace, explode, g::loseBossBombLimit);
  bone_.sink([this] { stopBlast(); });
}

}  // namespace pelloran
