/*
 * Turns saved fighters and a quest id into the GameParam a battle starts from. An AllyOrgParam
 * looks up the fighter's stats, lets equip work the worn item into its own copy and clamps the
 * speed last. The three builders differ in the quest, the special attack and the number of slots
 * they fill in.
 */
#include "defenseGame/GameParam.h"

#include <algorithm>

#include "charaBoneParam/cast.h"
#include "defenseGameParam/itemParam.h"
#include "questParam/quests.h"

namespace pelloran {
namespace {

void equip(CharaTypeParam& param, const ItemAsset& item) {
  for (auto* shots : {&param.shotParam, &param.secondShotParam}) {
    for (ShotParam& shot : *shots) shot.power = item.powerWith(shot.power);
  }
  if (param.maxHP) param.maxHP = item.maxHPWith(*param.maxHP);
  param.speed = item.speedWith(param.speed);
  // A plusSpeed of 200 gives a factor of 0.8, so an attackTime of 500 becomes 400; an item without
  // one leaves it as it is.
  param.attackTime = param.attackTime * (1 - item.plusSpeed.value_or(0) * 0.001);
  param.isHeavy = param.isHeavy || item.plusHeavy;
}

}  // namespace

AllyOrgParam::AllyOrgParam(const Cont& cont, const OrgId& id) : charaOrgId(id) {
  const CharaRecord& fighter = cont.chara.at(id);
  name = fighter.NM;
  luck = fighter.LK;
  param = getFighterParam(fighter);
  if (const ItemRecord* worn = cont.itemWornBy(fighter)) {
    const ItemAsset& item = itemAsset(worn->IT);
    equipment_itemType = item.itemType;
    equip(param, item);
  }
  // After the item, so that no bonus can carry the speed out of its range.
  param.speed = std::clamp(param.speed, g::lowestAllySpeed, g::highestAllySpeed);
}

int GameParam::totalLuck() const {
  int total = 0;
  for (const auto& fighter : allyOrgParam) total += fighter ? fighter->luck : 0;
  return total;
}

GameParam deckGameParam(const Cont& cont, std::string_view questS_id, std::string selectedKamehamehaType,
                        Callback backLsn) {
  std::vector<std::optional<AllyOrgParam>> slots(g::charaDeckTotal);
  // Deck slots count from 1, so slot 1 fills index 0, and slots without a member stay empty. at()
  // throws on a number outside the deck.
  for (const auto& [slot, id] : cont.deckMembers(cont.selectedDeckNum)) slots.at(slot - 1).emplace(cont, id);
  return {questParam(questS_id), std::move(selectedKamehamehaType), std::move(slots), std::move(backLsn)};
}

GameParam previewGameParam(const Cont& cont, const OrgId& charaOrgId, Callback backLsn) {
  return {questParam("attackView"),
          cont.queen.kamehamehaType,
          {AllyOrgParam(cont, charaOrgId)},
          std::move(backLsn)};
}

GameParam demonstrationGameParam(const Cont& cont, Callback backLsn) {
  return {questParam("modKamehameha"), cont.queen.kamehamehaType, {}, std::move(backLsn)};
}

}  // namespace pelloran
