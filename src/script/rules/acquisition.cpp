/*
 * Writes new fighters and items into the saved game and marks their types in the library.
 * `addFighter` draws what is random and leaves the record to `enlist`, which can also be called
 * with a chosen name and id.
 */
#include "script/rules/acquisition.h"

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/g.h"
#include "script/rules/randomNameParam.h"

namespace pelloran::rules {

CharaRecord& enlist(Cont& cont, const OrgId& id, const AllyAsset& type, std::string_view name, UnixTime now) {
  // `try_emplace` leaves an existing entry alone, so a second fighter of a type does not turn its
  // mark back to new.
  cont.library.chara.try_emplace(type.libNum, LibraryMark::isNew);
  // Replaces whatever is stored under `id`, so the id must be unused. A type without a speed makes
  // `value()` throw.
  return cont.chara[id] = {.NM = std::string(name),
                           .CT = std::string(type.charaType),
                           .HP = type.maxHP,
                           .PW = type.power,
                           .SP = type.speed.value(),
                           .TS = now};
}

OrgId addFighter(Cont& cont, const AllyAsset& type, Random& random, UnixTime now) {
  const auto names = randomNameParam(type.sex.value());
  // The draw counts from 1 and the list from 0, so a 1 takes the first name.
  const std::string_view name = names[random.between(1, static_cast<int>(names.size())) - 1];
  const int luck = type.isBomb() ? random.between(1, g::bombCharaLuckLimit) : 1;
  OrgId id = getOrgId(cont.chara, random);
  // Overwrites the starting luck through the reference to the stored record.
  enlist(cont, id, type, name, now).LK = luck;
  return id;
}

OrgId addItem(Cont& cont, const ItemAsset& type, Random& random, UnixTime acquired) {
  OrgId id = getOrgId(cont.item, random);
  cont.item[id] = {.IT = std::string(type.itemType), .TS = acquired};
  cont.library.item.try_emplace(type.libNum, LibraryMark::isNew);
  return id;
}

}  // namespace pelloran::rules
