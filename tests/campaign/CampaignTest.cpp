/*
 * Plays the campaign from a new install to the ending movie by way of the screen, then compares
 * the save with what the run counted. `Career` plays each chapter and returns its log; the logs
 * are printed as a table and summed in `whole`, against which battles and time are checked.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "campaign/Career.h"
#include "campaign/errands.h"
#include "questParam/QuestContentParam.h"
#include "script/rules/goals.h"

namespace pelloran {
namespace {

// In seconds, like the time in the logs.
constexpr double hour = 60 * 60;
// About three times what the campaign takes. Beyond it the game has become a grind.
constexpr double longestCampaign = 12 * hour;

void printRow(const std::string& title, const ChapterLog& log) {
  std::printf("%7s %8d %8d %8d %8d %8.2f\n", title.c_str(), log.battles, log.defeats, log.replays,
              log.bonusStages, log.seconds / hour);
}

TEST(Campaign, IsPlayedFromAFreshSaveToTheEnding) {
  Player player(DriverOptions{}.time);
  errand::lookAround(player);

  Career career(player);
  ChapterLog whole;
  std::printf("chapter  battles  defeats  replays    bonus    hours\n");
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    const ChapterLog log = career.clearChapter(chapter.questL_num);
    printRow(std::to_string(chapter.questL_num), log);
    whole += log;
  }
  printRow("all", whole);

  // Stops the test here on failure, since the button touched next belongs to the movie.
  ASSERT_EQ(player.scene(), to::Movie::id);
  player.touch("backToGame_def_14055");
  EXPECT_EQ(player.scene(), to::Quest::id);

  player.sleep();
  const Cont saved = player.savedCont();
  EXPECT_EQ(std::ssize(saved.questS_clear), QuestContentParam::stageCount());
  EXPECT_TRUE(saved.isLastSceneView);
  // Won and lost battles, bonus stages and replays must all have reached the save, each once.
  EXPECT_EQ(saved.winLose.battles(), whole.battles);
  EXPECT_LT(whole.seconds, longestCampaign);

  // Every way of growing stronger came within reach on the way.
  using enum rules::Mission;
  // A mission counts as done whether or not its reward was claimed.
  for (const rules::Mission deed : {releaseKamehameha, equip, sellItem, winBonus, evolve})
    EXPECT_FALSE(rules::isOpen(saved, deed)) << "mission " << static_cast<int>(deed);
  EXPECT_GT(saved.queen.maxHP, QueenRecord{}.maxHP);
}

}  // namespace
}  // namespace pelloran
