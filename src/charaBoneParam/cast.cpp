/*
 * Gathers the character types of every family into one map keyed by name, built on the first
 * lookup and kept unchanged afterwards. Fighter families are completed from the ally catalogue and
 * enemy families are given their side before they enter the map, so a lookup finds a finished
 * record; fortresses go in as built. A fighter's own numbers from the saved game are laid over a
 * copy, so the shared record stays as it was.
 */
#include "charaBoneParam/cast.h"

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "charaBoneParam/builders.h"
#include "defenseGameParam/allyAssetParam.h"
#include "gen/save/SavedGame.h"

namespace pelloran {
namespace {

using Cast = std::map<std::string_view, CharaType>;

// A glancing shot gets half, cut to a whole number by integer division: with power 25 it has 12,
// while the other shots have 25.
void setPower(CharaTypeParam& param, int power) {
  for (ShotParam& shot : param.shotParam) shot.power = shot.isGlancing ? power / 2 : power;
}

void addCatalogueFacts(CharaTypeParam& param) {
  const AllyAsset& asset = allyAsset(param.charaType);
  param.isHeavy = asset.isHeavy;
  param.color = asset.color;
  for (ShotParam& shot : param.shotParam) {
    if (!shot.isGlancing) shot.blowPower = asset.blowPower;
  }
  if (asset.isBomb()) {
    param.speed = asset.speed.value();
    setPower(param, asset.power.value());
  }
}

Cast assemble() {
  using namespace cast;  // NOLINT(google-build-using-namespace)
  Cast all;
  // emplace keeps the entry that is already there, so a second type under a taken name is dropped
  // silently.
  const auto enrol = [&all](CharaType type) {
    const std::string_view name = type.param.charaType;
    all.emplace(name, std::move(type));
  };
  for (const auto family : {bombs, garnishes, household, leftovers, shogiPawns, stationery, street, walls}) {
    for (CharaType& type : family()) {
      addCatalogueFacts(type.param);
      enrol(std::move(type));
    }
  }
  for (const auto family : {animals, bombers, dishes, dummies, fish, flyers, fruit, giant, shogi, sushi,
                            sweets, treasure, vegetables}) {
    for (CharaType& type : family()) {
      type.param.type = CharaSide::enemy;
      enrol(std::move(type));
    }
  }
  for (CharaType& type : fortresses()) enrol(std::move(type));
  return all;
}

const Cast& everyone() {
  static const Cast all = assemble();
  return all;
}

}  // namespace

const CharaType& getCharaType(std::string_view charaType) {
  const auto found = everyone().find(charaType);
  if (found == everyone().end()) throw std::out_of_range("no such character type: " + std::string(charaType));
  return found->second;
}

const CharaTypeParam& getCharaTypeParam(std::string_view charaType) { return getCharaType(charaType).param; }

CharaTypeParam getFighterParam(const CharaRecord& fighter) {
  CharaTypeParam param = getCharaTypeParam(fighter.CT);
  // A bomb already got its speed and power from the catalogue in addCatalogueFacts, so the saved
  // figures are left aside.
  if (allyAsset(fighter.CT).isBomb()) return param;
  param.maxHP = fighter.HP;
  param.speed = fighter.SP;
  setPower(param, fighter.PW.value_or(0));
  return param;
}

// Names come in the map's sorted order, not family by family.
std::vector<std::string_view> charaTypesOf(CharaSide side) {
  std::vector<std::string_view> names;
  for (const auto& [name, type] : everyone()) {
    if (type.param.type == side) names.push_back(name);
  }
  return names;
}

}  // namespace pelloran
