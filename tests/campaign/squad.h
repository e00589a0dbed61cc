// Whom the player fights with, and how money and items are shared out among them. Only judgement:
// nothing here touches the game.
#pragma once

#include <vector>

#include "script/rules/training.h"

namespace pelloran {

// Up to five, the most important first: a stage that admits fewer gets the first ones.
std::vector<OrgId> chooseSquad(const Cont& cont);

// What the shop could add to a squad that has a place open. Null when it has none.
const AllyAsset* wantedRecruit(const Cont& cont);

// What to offer for each of the squad's members: round sums, within the budget.
std::vector<rules::PerStat> shareOutTraining(const Cont& cont, Money budget);

// The item that each member should wear.
std::map<OrgId, OrgId> shareOutItems(const Cont& cont);

}  // namespace pelloran
