/*
 * Builds one table of battles on first use and looks them up in it by a linear search on the id.
 * Campaign ids come from the positions of chapter and stage, so reordering either renames quests.
 */
#include "questParam/quests.h"

#include <stdexcept>

#include "questParam/QuestContentParam.h"
#include "questParam/campaign/Chapter.h"
#include "questParam/specialQuests.h"

namespace pelloran {
namespace {

QuestParam campaignQuest(std::string questS_id, const Chapter& chapter, const CampaignStage& stage) {
  // The copy brings the scenery and the other shared settings; the four assignments then replace
  // whatever the chapter held in those fields.
  QuestParam quest = chapter.battle;
  quest.questS_id = std::move(questS_id);
  quest.wave = stage.wave;
  quest.changeWave = stage.changeWave;
  quest.questMoney = stage.questMoney;
  return quest;
}

std::vector<QuestParam> buildQuests() {
  std::vector<QuestParam> quests;
  int questL_num = 0;
  for (const Chapter& chapter : campaign()) {
    ++questL_num;
    int stageNum = 0;
    for (const CampaignStage& stage : chapter.stages) {
      quests.push_back(campaignQuest(campaignStageId(questL_num, ++stageNum), chapter, stage));
    }
  }
  for (QuestParam& quest : specialQuests()) quests.push_back(std::move(quest));
  return quests;
}

}  // namespace

std::span<const QuestParam> allQuests() {
  // Built once and kept until the program ends, so references handed out by questParam stay valid.
  static const std::vector<QuestParam> quests = buildQuests();
  return quests;
}

const QuestParam& questParam(std::string_view questS_id) {
  for (const QuestParam& quest : allQuests()) {
    if (quest.questS_id == questS_id) return quest;
  }
  throw std::out_of_range("unknown stage: " + std::string(questS_id));
}

}  // namespace pelloran
