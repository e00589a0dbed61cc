/*
 * Gathers a fighter's stats from its record, its type and its worn item, and works out what to
 * display. The first getCharaParam reads an owned fighter, the second a type alone. The item stays
 * separate until shown applies it, so another can be tried on the same result. Nothing is written
 * back to the saved game.
 */
#include "script/rules/getCharaParam.h"

#include "gen/catalog/g.h"

namespace pelloran {
namespace {

// type_identity_t keeps the arguments out of deduction, so Value is optional unless named and
// plain ints convert. All three arguments are evaluated whichever stat is asked for.
template <class Value = std::optional<int>>
Value byStat(Stat stat, std::type_identity_t<Value> maxHP, std::type_identity_t<Value> power,
             std::type_identity_t<Value> speed) {
  return stat == Stat::maxHP ? maxHP : stat == Stat::power ? power : speed;
}

}  // namespace

int highest(Stat stat) {
  return byStat<int>(stat, g::highestAllyMaxHP, g::highestAllyPower, g::highestAllySpeed);
}

std::optional<int> plusOf(const ItemAsset& item, Stat stat) {
  return byStat(stat, item.plusMaxHP, item.plusPower, item.plusSpeed);
}

std::optional<int> CharaParam::own(Stat stat) const { return byStat(stat, maxHP, power, speed); }

std::optional<int> CharaParam::def(Stat stat) const {
  // An evolved fighter is measured against the first form of its line, not its present one.
  const AllyAsset& base = type->baseForm();
  return byStat(stat, base.maxHP, base.power, base.speed);
}

std::optional<int> CharaParam::growth(Stat stat) const {
  if (!type->growth) return std::nullopt;
  return byStat(stat, type->growth->maxHP, type->growth->power, type->growth->speed);
}

ShownStat CharaParam::shown(Stat stat) const {
  using enum ShownStat::Tone;
  const std::optional<int> bare = own(stat);
  // An item cannot give a stat that the fighter lacks.
  if (!bare) return {};
  const std::optional<int> modifier = plus(stat);
  // A bomb's power is beyond the ceiling by birth, not by training.
  if (!modifier) return {bare, *bare >= highest(stat) && !type->isBomb() ? capped : plain};
  const int value = byStat<int>(stat, item->maxHPWith(*bare), item->powerWith(*bare), item->speedWith(*bare));
  // A positive modifier shows as raised even at the ceiling. A negative one shows as capped if the
  // value still reaches it, otherwise as lowered.
  return {value, *modifier > 0 ? raised : value >= highest(stat) ? capped : lowered};
}

ShownStat CharaParam::shownLuck() const {
  return {luck, luck >= g::highestAllyLuck ? ShownStat::Tone::capped : ShownStat::Tone::plain};
}

CharaParam getCharaParam(const Cont& cont, const OrgId& charaOrgId, std::optional<std::string_view> asType) {
  const CharaRecord& fighter = cont.chara.at(charaOrgId);
  const AllyAsset& type = allyAsset(asType.value_or(fighter.CT));
  const ItemRecord* worn = cont.itemWornBy(fighter);
  // Power falls back on the type's when the record has none, and may still be absent. A bomb's
  // speed comes from its type, not its record. The item points to its type's entry, not to the
  // owned record.
  return {.type = &type,
          .name = fighter.NM,
          .luck = fighter.LK,
          .maxHP = fighter.HP,
          .power = fighter.PW ? fighter.PW : type.power,
          .speed = type.isBomb() ? type.speed.value() : fighter.SP,
          .item = worn ? &itemAsset(worn->IT) : nullptr};
}

CharaParam getCharaParam(const AllyAsset& type) {
  // The type stays the one asked for, while the numbers are those of its base form.
  const AllyAsset& base = type.baseForm();
  return {.type = &type, .maxHP = base.maxHP, .power = base.power, .speed = base.speed.value()};
}

}  // namespace pelloran
