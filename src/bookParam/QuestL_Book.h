// The campaign as lists: a card for each chapter, four to a page, and a row for each stage of one.
#pragma once

#include <functional>

#include "gen/widget/Book.h"
#include "questParam/QuestContentParam.h"

namespace pelloran {

// Only the cards of open chapters take taps.
BookEntries<> QuestL_BookContent(const Group& parent, const ClearedStages& questS_clear,
                                 const std::function<void(const Group& card, int questL_num)>& onTap);
BookParam QuestL_BookParam(int pageNum);

// Every stage of an open chapter can be played.
Group stageRows(const Group& parent, const QuestLContent& chapter, const ClearedStages& questS_clear,
                const std::function<void(const Group& row, const QuestSContent&)>& onTap);

}  // namespace pelloran
