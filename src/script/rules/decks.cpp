/*
 * Edits decks, which map a slot number to a fighter's id, with empty slots simply absent. Whatever
 * reads the fighters behind the ids goes through deckMembers rather than the raw deck, since
 * looking up an id that has left the roster would throw.
 */
#include "script/rules/decks.h"

#include <algorithm>

#include "gen/catalog/g.h"
#include "script/rules/goals.h"

namespace pelloran::rules {

void putInDeck(Cont& cont, int deckNum, int slot, const OrgId& charaOrgId) {
  // Built aside, since the id may be a reference into this very deck.
  Deck deck = cont.deck.at(deckNum);
  // With A in slot 1 and B in slot 2, putting A in 2 leaves slot 1 empty and B out.
  std::erase_if(deck, [&](const auto& member) { return member.second == charaOrgId; });
  deck[slot] = charaOrgId;
  cont.deck.at(deckNum) = std::move(deck);
}

void takeOffDeck(Cont& cont, int deckNum, int slot) { cont.deck.at(deckNum).erase(slot); }

void resetDeck(Cont& cont, int deckNum) { cont.deck.at(deckNum).clear(); }

void purgeDecks(Cont& cont) {
  // Only the mapped decks are replaced, never the keys, so the loop stays valid.
  for (auto& [deckNum, deck] : cont.deck) deck = cont.deckMembers(deckNum);
}

void markDeckMission(Cont& cont) {
  const auto isKappamaki = [&](const auto& member) { return cont.chara.at(member.second).CT == "kappamaki"; };
  for (int deckNum = 1; deckNum <= g::deckTotal; ++deckNum) {
    // A deck with an empty slot falls short of the total and does not count.
    if (std::ranges::count_if(cont.deckMembers(deckNum), isKappamaki) == g::charaDeckTotal) {
      mark(cont, Mission::fiveKappamaki);
    }
  }
}

int totalLuck(const Cont& cont, int deckNum) {
  int luck = 0;
  for (const auto& [slot, id] : cont.deckMembers(deckNum)) luck += cont.chara.at(id).LK;
  return luck;
}

}  // namespace pelloran::rules
