/*
 * Changes one fighter's record at a time: item, name, speed or type. An item is tied to its wearer
 * only by the id in the fighter's record, so moving it means editing two fighters. Evolving checks
 * first, then pays and switches the type in place.
 */
#include "script/rules/fighterCare.h"

#include <algorithm>

#include "defenseGameParam/allyAssetParam.h"
#include "gen/catalog/str.h"
#include "script/rules/goals.h"

namespace pelloran::rules {
namespace {

std::string kmh(int speed) { return std::to_string(speed) + "km/h"; }

}  // namespace

std::string takeItemQuestion(const CharaRecord& wearer) {
  return wearer.NM + str::kakkoMae + std::string(str::chara(wearer.CT).typeName) + str::charaUsedItem;
}

void equip(Cont& cont, const OrgId& charaOrgId, const OrgId& itemOrgId) {
  // Looked up before the item is assigned, while at most the old wearer holds it; afterwards two
  // fighters would carry the same id.
  const auto wearer = cont.wearerOf(itemOrgId);
  cont.chara.at(charaOrgId).EI = itemOrgId;
  // Without the comparison, putting on an item already worn would take it off again.
  if (wearer && *wearer != charaOrgId) takeOffItem(cont, *wearer);
  mark(cont, Mission::equip);
}

void takeOffItem(Cont& cont, const OrgId& charaOrgId) { cont.chara.at(charaOrgId).EI.reset(); }

bool canRename(const CharaRecord& fighter) { return !allyAsset(fighter.CT).isBomb() && !fighter.isLock; }

std::optional<Refusal> rename(Cont& cont, const OrgId& charaOrgId, std::string_view name) {
  // Whether this fighter may be renamed at all is for the caller to ask through canRename.
  if (name.empty()) return Refusal{str::noName};
  if (name.size() > nameLimit) return Refusal{str::nameOverLen};
  cont.chara.at(charaOrgId).NM = name;
  return std::nullopt;
}

int SpeedRange::clamp(int speed) const { return std::clamp(speed, lowest, highest); }

SpeedRange speedRange(const CharaRecord& fighter) {
  // The minimum keeps lowest from passing highest, which std::clamp requires. With a base speed of
  // 30, a fighter at 50 gets 30 to 50, and one at 25 gets 25 to 25.
  return {std::min(allyAsset(fighter.CT).baseForm().speed.value(), fighter.SP), fighter.SP};
}

std::string speedQuestion(const CharaRecord& fighter, int chosenSpeed) {
  return std::string(str::decideSpeed) + '\n' + kmh(fighter.SP) + ' ' + str::yajirushi + ' ' +
         kmh(chosenSpeed);
}

void adjustSpeed(Cont& cont, const OrgId& charaOrgId, int speed) {
  CharaRecord& fighter = cont.chara.at(charaOrgId);
  // The new speed becomes the next upper limit: once slowed from 50 to 40, it cannot return to 50.
  fighter.SP = speedRange(fighter).clamp(speed);
}

bool canEvolve(const CharaRecord& fighter) { return allyAsset(fighter.CT).nextForm() != nullptr; }

std::optional<Refusal> checkEvolve(const Cont& cont, const OrgId& charaOrgId) {
  if (!canEvolve(cont.chara.at(charaOrgId))) return Refusal{str::notOffered};
  if (cont.evolutionItem < 1) return Refusal{str::needAkachidori};
  return std::nullopt;
}

Outcome<std::string> evolve(Cont& cont, const OrgId& charaOrgId, UnixTime now) {
  if (const auto refusal = checkEvolve(cont, charaOrgId)) return *refusal;
  CharaRecord& fighter = cont.chara.at(charaOrgId);
  // Not null, since checkEvolve has passed. It must be read before the type changes below.
  const AllyAsset& next = *allyAsset(fighter.CT).nextForm();
  fighter.TS = now;
  --cont.evolutionItem;
  // Leaves an existing mark alone, so a form already seen does not turn new again.
  cont.library.chara.try_emplace(next.libNum, LibraryMark::isNew);
  mark(cont, Mission::evolve);
  return std::exchange(fighter.CT, std::string(next.charaType));
}

}  // namespace pelloran::rules
