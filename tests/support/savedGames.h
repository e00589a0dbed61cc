// Saved games from later in the campaign, and a way to put one where the game will find it.
#pragma once

#include <string>

#include "gen/save/SavedGame.h"

namespace pelloran {

// Eight chapters won, a few dozen fighters and items, and a little of every currency.
Cont midGame(UnixTime now);
// Every stage won with the ending still to see, every type owned, the roster and the bag at their limits,
// and plenty of every currency.
Cont fullGame(UnixTime now);

// Gives the directory back.
const std::string& installSave(const std::string& documents, const Cont& cont);

}  // namespace pelloran
