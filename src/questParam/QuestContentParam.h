// The campaign as the quest screens list it: chapters, their stages, and which chapters are open.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelloran {

// One stage, as a row of its chapter's list.
struct QuestSContent {
  std::string questS_id;
  std::string questViewName;
  double x;  // of the row's centre
  double y;
  // A boss has a tall row that shows a frame of the `quest` sheet; the others have neither.
  std::optional<double> h;
  std::optional<std::string_view> imgPath;
};

// One chapter.
struct QuestLContent {
  int questL_num;  // from 1
  std::string_view viewName;
  std::vector<int> unLocking;  // the chapters to clear first; empty when it is always open
  std::vector<QuestSContent> param;
};

// Such as "3_5".
std::string campaignStageId(int questL_num, int stageNum);

namespace QuestContentParam {

// The chapters in order.
std::span<const QuestLContent> get();
// Throws std::out_of_range when there is no such chapter.
const QuestLContent& chapter(int questL_num);

int stageCount();
// Winning this one leads to the ending.
const QuestSContent& lastStage();

}  // namespace QuestContentParam

// The ids of the stages that have been won.
using ClearedStages = std::set<std::string, std::less<>>;

// Whether every stage of the chapter has been won.
bool isQuestClearL(const ClearedStages& questS_clear, int questL_num);
// Whether the chapter may be entered.
bool isQuestOpenL(const ClearedStages& questS_clear, int questL_num);

}  // namespace pelloran
