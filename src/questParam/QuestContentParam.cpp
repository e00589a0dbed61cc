/*
 * Turns the campaign's chapters into the rows that the quest screens list, once, on the first call
 * of get(). The other lookups read that one catalogue, and a chapter's number is simply its
 * position in it. Clearing and opening are worked out from stage ids, so the ids made here must
 * match those in the set of won stages.
 */
#include "questParam/QuestContentParam.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "gen/catalog/str.h"
#include "questParam/campaign/Chapter.h"

namespace pelloran {
namespace {

constexpr std::array stageSuffixes = {str::sono1, str::sono2, str::sono3, str::sono4, str::sono5};

constexpr double firstRowY = 49.5;
constexpr double rowPitch = 39;
constexpr double rowHeight = 37;
constexpr double bannerHeight = 120;

QuestSContent stageRow(int questL_num, const Chapter& chapter, int index) {
  // The suffixes cover five stages; at() throws for a sixth.
  QuestSContent row{.questS_id = campaignStageId(questL_num, index + 1),
                    .questViewName = std::string(chapter.viewName).append(stageSuffixes.at(index)),
                    .x = g::CW / 2,
                    .y = firstRowY + rowPitch * index,
                    .imgPath = chapter.banner};
  if (chapter.banner) {
    row.h = bannerHeight;
    // y is a centre, so a taller row must move down by half the difference. For index 4, 205.5
    // becomes 247, and the top edge stays at 187.
    row.y += (bannerHeight - rowHeight) / 2;  // its top edge stays where a plain row's would be
  }
  return row;
}

std::vector<QuestLContent> buildCatalogue() {
  std::vector<QuestLContent> catalogue;
  for (const Chapter& chapter : campaign()) {
    QuestLContent content{static_cast<int>(catalogue.size()) + 1, chapter.viewName, chapter.unLocking};
    for (int i = 0; i < std::ssize(chapter.stages); ++i) {
      content.param.push_back(stageRow(content.questL_num, chapter, i));
    }
    catalogue.push_back(std::move(content));
  }
  return catalogue;
}

}  // namespace

std::string campaignStageId(int questL_num, int stageNum) {
  return std::to_string(questL_num) + "_" + std::to_string(stageNum);
}

std::span<const QuestLContent> QuestContentParam::get() {
  // Never changed after it is built, so spans and references into it stay good.
  static const std::vector<QuestLContent> catalogue = buildCatalogue();
  return catalogue;
}

const QuestLContent& QuestContentParam::chapter(int questL_num) {
  if (questL_num < 1 || questL_num > std::ssize(get())) {
    throw std::out_of_range("unknown chapter: " + std::to_string(questL_num));
  }
  return get()[questL_num - 1];
}

int QuestContentParam::stageCount() {
  int count = 0;
  for (const QuestLContent& content : get()) count += static_cast<int>(content.param.size());
  return count;
}

const QuestSContent& QuestContentParam::lastStage() { return get().back().param.back(); }

bool isQuestClearL(const ClearedStages& questS_clear, int questL_num) {
  return std::ranges::all_of(QuestContentParam::chapter(questL_num).param, [&](const QuestSContent& stage) {
    return questS_clear.contains(stage.questS_id);
  });
}

bool isQuestOpenL(const ClearedStages& questS_clear, int questL_num) {
  // Looks only at the chapters named directly. An empty list passes, which is what keeps a chapter
  // without conditions open.
  return std::ranges::all_of(QuestContentParam::chapter(questL_num).unLocking,
                             [&](int required) { return isQuestClearL(questS_clear, required); });
}

}  // namespace pelloran
