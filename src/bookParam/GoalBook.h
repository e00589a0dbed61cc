// The list of the missions or of the daily tasks: a row for each, with what it asks and what it pays,
// a mark while its reward waits and a stamp once that is taken.
#pragma once

#include <functional>

#include "gen/widget/Book.h"
#include "script/rules/goals.h"

namespace pelloran {

// Only a row whose reward waits can be tapped.
using GoalTapListener = std::function<void(const Group& row, int number)>;

BookEntries<> GoalBookContent(const Group& parent, const Cont& cont, rules::GoalList list,
                              const GoalTapListener& onTap);
BookParam GoalBookParam(rules::GoalList list, int page);

}  // namespace pelloran
