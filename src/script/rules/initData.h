// What a saved game starts as, and what one may hold: the two halves of `Saver::Content`.
#pragma once

#include "gen/save/SavedGame.h"

namespace pelloran::rules {

// A fresh game, with the three starting fighters "f001" to "f003" in the first deck.
SavedGame initData(UnixTime now);

// False when the progress names a type, stage or special attack that does not exist, or gives a fighter
// a stat that its type cannot have.
bool fitsCatalogues(const Cont& cont);

}  // namespace pelloran::rules
