/*
 * Checks the quest tables against each other and against the cast, and then the rules by which
 * chapters open. The table tests walk through all records, so a new quest is covered without a new
 * test. The chapter tests build sets of cleared stages with the helpers here and ask which
 * chapters are open.
 */
#include "questParam/quests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "charaBoneParam/cast.h"
#include "gen/catalog/Color.h"
#include "questParam/QuestContentParam.h"

namespace pelloran {
namespace {

// The quest must have a changeWave, which is read without a check.
bool hasTargetInItsWaves(const QuestParam& quest) {
  return std::ranges::any_of(
      quest.wave, [&](const Wave& wave) { return std::ranges::count(wave, quest.changeWave->target) > 0; });
}

// Takes every stage of the given chapters; an unknown chapter number throws.
ClearedStages clearedChapters(const std::vector<int>& chapters) {
  ClearedStages cleared;
  for (int questL_num : chapters) {
    for (const QuestSContent& stage : QuestContentParam::chapter(questL_num).param)
      cleared.insert(stage.questS_id);
  }
  return cleared;
}

std::vector<int> openChapters(const ClearedStages& cleared) {
  std::vector<int> open;
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    if (isQuestOpenL(cleared, chapter.questL_num)) open.push_back(chapter.questL_num);
  }
  return open;
}

TEST(Quests, EveryRecordIsPlayable) {
  for (const QuestParam& quest : allQuests()) {
    SCOPED_TRACE(quest.questS_id);
    // Comparing addresses also catches two records with the same id, since the lookup can return
    // only one of them.
    EXPECT_EQ(&questParam(quest.questS_id), &quest);
    ASSERT_FALSE(quest.wave.empty());
    for (const Wave& wave : quest.wave) EXPECT_FALSE(wave.empty());
    EXPECT_EQ(quest.scenery.isDark, quest.scenery.skyColor == Color::shikkoku);
    EXPECT_EQ(quest.isPractice(), quest.satanCharaType == "satanConfirm");
    EXPECT_EQ(quest.isPractice(), quest.isWaveInfinity);
    EXPECT_EQ(quest.allyLimit.has_value(), !quest.isModKamehameha());
    if (quest.changeWave) {
      // Quest 2_5 is the one exception: its swap target must not occur in its waves.
      EXPECT_EQ(hasTargetInItsWaves(quest), quest.questS_id != "2_5");
    }
  }
}

TEST(Quests, NameOnlyEnemiesAndFortressesOfTheCast) {
  const auto enemies = charaTypesOf(CharaSide::enemy), fortresses = charaTypesOf(CharaSide::satan);
  for (const QuestParam& quest : allQuests()) {
    SCOPED_TRACE(quest.questS_id);
    EXPECT_THAT(fortresses, testing::Contains(quest.satanCharaType));
    // Gathers swapped-in enemies and jackpots as well as those in the waves, because they too end
    // up on the field.
    Wave named;
    for (const Wave& wave : quest.wave) named.insert(named.end(), wave.begin(), wave.end());
    if (const auto& swap = quest.changeWave) {
      named.push_back(swap->replacement);
      if (swap->jackpot) named.push_back(swap->jackpot->charaType);
    }
    EXPECT_THAT(named, testing::Each(testing::AnyOfArray(enemies)));
  }
}

TEST(Quests, AnUnknownNameIsAnError) {
  EXPECT_THROW(questParam("10_2"), std::out_of_range);
  EXPECT_THROW(QuestContentParam::chapter(0), std::out_of_range);
  // Chapters run from 1 to 19, so 0 and 20 are the nearest numbers outside.
  EXPECT_THROW(QuestContentParam::chapter(20), std::out_of_range);
}

TEST(Quests, TheEnemysEndMovesWithAWideField) {
  const QuestParam& wide = questParam("16_3");
  EXPECT_EQ(wide.satanX(), 804);
  EXPECT_EQ(wide.terminusWall().left.x, 66);
  EXPECT_EQ(wide.terminusWall().right.x, 786);
}

TEST(QuestContentParam, ListsTheWholeCampaignWithTheBossLast) {
  EXPECT_EQ(QuestContentParam::stageCount(), 85);
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    for (const QuestSContent& stage : chapter.param) {
      // The address comparison needs both sides to refer to the same stored record, so the loops
      // go by reference.
      EXPECT_EQ(questParam(stage.questS_id).isBossQuest(), &stage == &QuestContentParam::lastStage());
    }
  }
}

TEST(QuestContentParam, AChapterOpensOnlyWhenAllThatItAsksForIsCleared) {
  EXPECT_EQ(openChapters({}), std::vector{1});

  ClearedStages cleared = clearedChapters({1, 2});
  // One missing stage leaves chapter 2 uncleared. Chapters 2 and 3 need only chapter 1 and stay
  // open, but 4 needs both 1 and 2.
  cleared.erase("2_3");
  EXPECT_FALSE(isQuestClearL(cleared, 2));
  EXPECT_EQ(openChapters(cleared), (std::vector{1, 2, 3}));

  cleared.insert("2_3");
  EXPECT_EQ(openChapters(cleared), (std::vector{1, 2, 3, 4}));
}

TEST(QuestContentParam, EachChapterWaitsForJustTheChaptersOfItsRoad) {
  const struct {
    int chapter;
    // These are direct needs only: clearing chapter 8 alone opens 9 and 12, whatever came before
    // it.
    std::vector<int> needs;
  } roads[] = {
      {2, {1}},   {3, {1}},   {4, {1, 2}}, {5, {4}},   {6, {4}},   {7, {5}},
      {8, {7}},   {9, {8}},   {10, {9}},   {11, {10}}, {12, {8}},  {13, {11}},
      {14, {11}}, {15, {14}}, {16, {15}},  {17, {16}}, {18, {17}}, {19, {18}},
  };
  for (const auto& [chapter, needs] : roads) {
    SCOPED_TRACE(chapter);
    EXPECT_TRUE(isQuestOpenL(clearedChapters(needs), chapter));
    for (int missing : needs) {
      std::vector<int> others;
      for (const QuestLContent& each : QuestContentParam::get()) {
        // Everything except the missing chapter and the chapter itself is cleared, later ones
        // included. If it opened now, the missing chapter would not be a real need.
        if (each.questL_num != missing && each.questL_num != chapter) others.push_back(each.questL_num);
      }
      EXPECT_FALSE(isQuestOpenL(clearedChapters(others), chapter)) << "without " << missing;
    }
  }
}

TEST(QuestContentParam, PlayingTheChaptersInOrderNeverMeetsALock) {
  ClearedStages cleared;
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    // Asked before the chapter's own stages are added, so it can rely only on earlier ones.
    EXPECT_TRUE(isQuestOpenL(cleared, chapter.questL_num)) << chapter.questL_num;
    cleared.merge(clearedChapters({chapter.questL_num}));
  }
}

}  // namespace
}  // namespace pelloran
