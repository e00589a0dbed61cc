/*
 * Builds whole game states for tests without playing through the stages that lead to them. Each
 * public builder passes its own amounts to one shared routine, which starts from the rules'
 * initial data, sets the currencies and cleared stages, then hands the state on to be given items,
 * fighters and decks. Those are added through the same rule functions the game has, and adjusted
 * afterwards. Encoding a state into a directory's data file is a separate last step.
 */
#include "support/savedGames.h"

#include <fstream>

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/g.h"
#include "gen/save/Data.h"
#include "platform/Random.h"
#include "questParam/QuestContentParam.h"
#include "script/rules/acquisition.h"
#include "script/rules/initData.h"

namespace pelloran {
namespace {

struct Progress {
  int chapters;
  std::size_t fighters, items;
  int training;  // added to each fighter's HP and power
  Money money;
  int plovers;  // of each colour
  int specialAttacks;
};

// One of each type in turn. Every other one wears an item.
void acquire(Cont& cont, const Progress& progress, UnixTime now) {
  Random random;
  std::vector<OrgId> fighters, items;
  // Items come first, because the fighters below wear them by id.
  for (std::size_t i = 0; i < progress.items; ++i) {
    items.push_back(rules::addItem(cont, itemParam()[i % itemParam().size()], random, now));
  }
  // The roster's size ends the loop, so fighters already in the initial data count towards the
  // total. At least one must be added here, as the decks divide by the number added.
  for (std::size_t i = 0; cont.chara.size() < progress.fighters; ++i) {
    const AllyAsset& type = allyAssetParam()[i % allyAssetParam().size()];
    fighters.push_back(rules::addFighter(cont, type.baseForm(), random, now));
    CharaRecord& fighter = cont.chara.at(fighters.back());
    fighter.CT = type.charaType;
    cont.library.chara[type.libNum] = LibraryMark::seen;
    // A bomb is marked as seen, but gets no training and wears nothing.
    if (type.isBomb()) continue;
    *fighter.HP += progress.training;
    if (fighter.PW) *fighter.PW += progress.training;
    // With 20 items, only the fighters at 0, 2, 4 and so on up to 18 can wear one; the rest stay
    // in the bag.
    if (i % 2 == 0 && i < items.size()) fighter.EI = items[i];
  }
  // The last deck stays empty.
  for (int i = 0; i < (g::deckTotal - 1) * g::charaDeckTotal; ++i) {
    // Decks and their places count from 1. Fighters are used again once the list runs out.
    cont.deck[1 + i / g::charaDeckTotal][1 + i % g::charaDeckTotal] = fighters[i % fighters.size()];
  }
}

Cont gameWith(const Progress& progress, UnixTime now) {
  Cont cont = rules::initData(now).cont;
  cont.isFirstTutorialView = true;
  cont.money = progress.money;
  cont.gachaItem = cont.evolutionItem = cont.bonusTicketItem = progress.plovers;
  cont.releaseKamehameha = progress.specialAttacks;
  for (const QuestLContent& chapter : QuestContentParam::get().first(progress.chapters)) {
    for (const QuestSContent& stage : chapter.param) cont.questS_clear.insert(stage.questS_id);
  }
  // Both values are derived from the cleared stages, so that they agree with them.
  cont.winLose.win = static_cast<int>(cont.questS_clear.size());
  cont.isLastQuestClear = cont.questS_clear.contains(QuestContentParam::lastStage().questS_id);
  acquire(cont, progress, now);
  return cont;
}

}  // namespace

Cont midGame(UnixTime now) {
  return gameWith({.chapters = 8,
                   .fighters = 26,
                   .items = 20,
                   .training = 100,
                   .money = 6000,
                   .plovers = 7,
                   .specialAttacks = 3},
                  now);
}

Cont fullGame(UnixTime now) {
  return gameWith({.chapters = static_cast<int>(QuestContentParam::get().size()),
                   .fighters = g::charaKeepLimit,
                   .items = g::itemKeepLimit,
                   .training = 900,
                   .money = 50'000'000,
                   .plovers = 900,
                   .specialAttacks = 10},
                  now);
}

const std::string& installSave(const std::string& documents, const Cont& cont) {
  // The temporary stream closes at the end of the statement, so the file is written out before the
  // return. The directory must exist already.
  std::ofstream(documents + "/data") << Data::encode({.cont = cont});
  return documents;
}

}  // namespace pelloran
