// Editing the seven decks. Decks and slots count from 1. A fighter may stand in several decks, but
// only once in each.
#pragma once

#include "gen/save/SavedGame.h"

namespace pelloran::rules {

// Moves the fighter there from any other slot of that deck. Whoever stood there leaves the deck.
void putInDeck(Cont& cont, int deckNum, int slot, const OrgId& charaOrgId);
void takeOffDeck(Cont& cont, int deckNum, int slot);
void resetDeck(Cont& cont, int deckNum);

// For every build of a deck pager: empties the slots of bombs that have exploded.
void purgeDecks(Cont& cont);
// For every build of the editor's pager: the mission of a deck full of cucumber rolls.
void markDeckMission(Cont& cont);

int totalLuck(const Cont& cont, int deckNum);

}  // namespace pelloran::rules
