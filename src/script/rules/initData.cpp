/*
 * Builds the first save and tests whether a save's progress agrees with the game's catalogues.
 * `initData` enlists the starters one by one and seats them in deck 1. `fitsCatalogues` joins the
 * small tests above it and fails as soon as one of them does; it changes nothing.
 */
#include "script/rules/initData.h"

#include <algorithm>

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/g.h"
#include "kamehamehaParam/kamehamehaTypeParam.h"
#include "questParam/QuestContentParam.h"
#include "script/rules/acquisition.h"
#include "script/rules/randomNameParam.h"

namespace pelloran::rules {
namespace {

struct Starter {
  const char* id;
  std::string_view charaType;
};

constexpr Starter starters[] = {{"f001", "fu"}, {"f002", "kappamaki"}, {"f003", "paseriChan"}};

bool fitsItsType(const CharaRecord& fighter) {
  const AllyAsset* type = findAllyAsset(fighter.CT);
  if (!type) return false;
  const AllyAsset& base = type->baseForm();
  // A stat must be present exactly when the base form has it, so a missing one and a surplus one
  // both fail. Evolved fighters are held to their base form as well.
  if (fighter.HP.has_value() != base.maxHP.has_value()) return false;
  if (fighter.PW.has_value() != base.power.has_value()) return false;
  // A bomb may be born stronger than training could make anyone.
  return fighter.PW <= std::max(g::highestAllyPower, base.power.value_or(0));
}

bool hasKnownSpecialAttacks(const Cont& cont) {
  const auto rows = kamehamehaTypeParam();
  return cont.releaseKamehameha <= std::ssize(rows) &&
         std::ranges::count(rows, cont.queen.kamehamehaType, &KamehamehaTypeRow::type) > 0;
}

bool hasOnlyCampaignStages(const ClearedStages& cleared) {
  // Counts the cleared stages that the chapters know. An unknown id is never counted, so five
  // cleared stages with one unknown give 4 against 5.
  std::size_t known = 0;
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    for (const QuestSContent& stage : chapter.param) known += cleared.count(stage.questS_id);
  }
  return known == cleared.size();
}

bool endsBy(const LibraryMarks& marks, std::size_t lastLibNum) {
  // Looks for a mark above the last number; with 30 types, a mark of 31 makes this false.
  return marks.upper_bound(static_cast<int>(lastLibNum)) == marks.end();
}

}  // namespace

SavedGame initData(UnixTime now) {
  SavedGame game;
  game.cont.historyTime = now;
  int index = 0;
  for (const auto& [id, charaType] : starters) {
    enlist(game.cont, id, allyAsset(charaType), randomNameParam(Sex::boy)[index], now);
    // Names count from 0 and deck places from 1, so the index rises only after the name was read:
    // "f001" gets name 0 and place 1.
    game.cont.deck[1][++index] = id;
  }
  return game;
}

bool fitsCatalogues(const Cont& cont) {
  return std::ranges::all_of(cont.chara, [](const auto& owned) { return fitsItsType(owned.second); }) &&
         std::ranges::all_of(cont.item,
                             [](const auto& owned) { return findItemAsset(owned.second.IT) != nullptr; }) &&
         hasKnownSpecialAttacks(cont) && hasOnlyCampaignStages(cont.questS_clear) &&
         endsBy(cont.library.chara, allyAssetParam().size()) && endsBy(cont.library.item, itemParam().size());
}

}  // namespace pelloran::rules
