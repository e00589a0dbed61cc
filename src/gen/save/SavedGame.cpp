/*
 * Follows the links among a game's fighters, items and decks, and draws ids for new records. A
 * link is an id held as text, from deck slot to fighter or from fighter to item, so a search
 * against that direction scans the map.
 */
#include "gen/save/SavedGame.h"

#include "gen/catalog/g.h"

namespace pelloran {
namespace {

constexpr int highestOrgId = 9'999'999;

template <class Table>
OrgId drawFreeId(const Table& table, Random& random) {
  // Draws again on a clash. Only the given table is checked, so a fighter and an item may share an
  // id.
  for (;;) {
    OrgId id = std::to_string(random.between(1, highestOrgId));
    if (!table.contains(id)) return id;
  }
}

}  // namespace

std::map<int, Deck> emptyDecks() {
  std::map<int, Deck> decks;
  for (int deckNum = 1; deckNum <= g::deckTotal; ++deckNum) decks.emplace(deckNum, Deck{});
  return decks;
}

Deck Cont::deckMembers(int deckNum) const {
  // A copy, so the stored deck keeps its stale slots. `at` throws for an unknown deck number.
  Deck members = deck.at(deckNum);
  std::erase_if(members, [this](const auto& slot) { return !chara.contains(slot.second); });
  return members;
}

std::set<int> Cont::decksHolding(const OrgId& charaOrgId) const {
  std::set<int> deckNums;
  for (const auto& [deckNum, slots] : deck) {
    for (const auto& [slot, id] : slots) {
      if (id == charaOrgId) deckNums.insert(deckNum);
    }
  }
  return deckNums;
}

const ItemRecord* Cont::itemWornBy(const CharaRecord& fighter) const {
  const auto worn = fighter.EI ? item.find(*fighter.EI) : item.end();
  return worn == item.end() ? nullptr : &worn->second;
}

std::optional<OrgId> Cont::wearerOf(const OrgId& itemOrgId) const {
  for (const auto& [id, fighter] : chara) {
    // An empty `EI` equals no id.
    if (fighter.EI == itemOrgId) return id;
  }
  return std::nullopt;
}

OrgId getOrgId(const std::map<OrgId, CharaRecord>& table, Random& random) {
  return drawFreeId(table, random);
}

OrgId getOrgId(const std::map<OrgId, ItemRecord>& table, Random& random) { return drawFreeId(table, random); }

}  // namespace pelloran
