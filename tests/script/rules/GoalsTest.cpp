/*
 * Checks the missions and the daily tasks: how they are marked, claimed once, and reset each day.
 * A goal has no entry at first, becomes achieved when marked and taken when claimed. The daily
 * reset compares the stored time with the present one, so its tests pass both in as dates. Rewards
 * that were achieved but not claimed are handed back by the reset, for the caller to pay.
 */
#include <gmock/gmock.h>

#include "questParam/QuestContentParam.h"
#include "script/rules/goals.h"
#include "support/progress.h"

namespace pelloran::rules {
namespace {

using enum GoalMark;

// Leaves the marks out, so achieved and taken goals look the same to the caller.
std::vector<int> marked(const GoalMarks& marks) {
  std::vector<int> numbers;
  for (const auto& [number, mark] : marks) numbers.push_back(number);
  return numbers;
}

UnixTime may(int day, int hour, int minute = 0, int second = 0) {
  return toUnixTime({2025, 5, day, hour, minute, second});
}

TEST(Goals, ARewardIsPaidInFullAndOnlyOnce) {
  Cont cont = freshCont();
  EXPECT_FALSE(claim(cont, GoalList::mission, 2));
  EXPECT_TRUE(mark(cont, Mission::readTutorial));
  // Mission 2 and daily task 2 share a number but not an entry.
  EXPECT_FALSE(claim(cont, GoalList::dairy, 2));
  EXPECT_EQ(claim(cont, GoalList::mission, 2).value().txt(), "お金 500　白千鳥×1");
  // Marking a goal that was already taken does nothing, so it cannot be claimed twice.
  EXPECT_FALSE(mark(cont, Mission::readTutorial));
  EXPECT_FALSE(claim(cont, GoalList::mission, 2));
  EXPECT_EQ(cont.money, 1500);
  EXPECT_EQ(cont.gachaItem, 1);
}

TEST(Goals, AWinMarksTheChallengesThatTheDeckWasSmallEnoughFor) {
  const struct {
    const char* stage;
    int deckSize;
    std::vector<int> missions;
  } cases[] = {{"1_5", 1, {1, 28}},  {"1_5", 2, {1}},      {"1_4", 1, {1}},           {"4_5", 3, {1, 42}},
               {"8_5", 4, {1}},      {"10_1", 2, {1, 44}}, {"10_1", 1, {1, 44, 47}},  {"16_5", 3, {1}},
               {"16_5", 2, {1, 45}}, {"19_1", 3, {1, 48}}, {"bonus_kinko", 1, {1, 7}}};
  for (const auto& [stage, deckSize, missions] : cases) {
    Cont cont = freshCont();
    // Deck 1 holds the three starters, so counting the wrong deck would give wrong sizes.
    cont.selectedDeckNum = 2;
    // The id has no record on purpose: a bomb lost in the battle still counts towards the size of
    // the deck.
    for (int slot = 1; slot <= deckSize; ++slot) cont.deck[2][slot] = "an exploded bomb";
    markWinGoals(cont, stage, stage[0] == 'b');
    EXPECT_EQ(marked(cont.mission), missions) << stage << " with " << deckSize;
  }
}

TEST(Goals, TheFifthWinOfTheDayCompletesItsTaskForGood) {
  Cont cont = freshCont();
  for (int win = 1; win <= 11; ++win) {
    markWinGoals(cont, "1_1", false);
    // The claim is tried after every win and succeeds just once. Going on to 11 shows that a tenth
    // win does not bring the task back.
    EXPECT_EQ(claim(cont, GoalList::dairy, dairyWinsTask).has_value(), win == 5) << win;
  }
}

TEST(Goals, MilestonesAreMarkedFromTheirCountOn) {
  Cont cont = freshCont();
  // 60 + 39 = 99 battles, and 29 items below, each one short of a milestone. One more defeat and
  // one more item then add the last two missions.
  cont.winLose = {60, 39};
  for (int libNum = 1; libNum <= 29; ++libNum) cont.library.item[libNum] = LibraryMark::seen;
  markProgressMissions(cont);
  markCollectionMissions(cont);
  EXPECT_EQ(marked(cont.mission), std::vector({11, 14}));

  ++cont.winLose.lose;
  cont.library.item[30] = LibraryMark::isNew;
  markProgressMissions(cont);
  markCollectionMissions(cont);
  EXPECT_EQ(marked(cont.mission), std::vector({11, 14, 17, 18}));
}

TEST(Goals, EachChapterMarksTheMissionThatNamesItAndPaysForADraw) {
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    SCOPED_TRACE(chapter.questL_num);
    Cont cont = freshCont();
    for (const QuestSContent& stage : chapter.param) {
      // Asked before each stage is added, so a chapter with all but its last stage cleared has
      // marked nothing.
      EXPECT_TRUE(cont.mission.empty());
      cont.questS_clear.insert(stage.questS_id);
      markProgressMissions(cont);
    }
    ASSERT_EQ(cont.mission.size(), 1u);
    // Missions count from 1 and the list from 0, hence the minus one.
    const GoalCondition& goal = str::missionCondition.at(cont.mission.begin()->first - 1);
    EXPECT_EQ(goal.cond, "「" + std::string(chapter.viewName) + "」を制覇する");
    EXPECT_GE(goal.reword.gachaItem, 3);
  }
}

TEST(DailyReset, RunsOnceTodaysFourOClockHasPassed) {
  const struct {
    UnixTime last, now;
    bool runs;
  } cases[] = {
      {may(9, 5), may(10, 3, 59), false},  {may(9, 5), may(10, 4), false},
      {may(9, 5), may(10, 4, 0, 1), true}, {may(8, 5), may(10, 3), false},
      {may(10, 2), may(10, 23), true},     {may(10, 4), may(10, 9), false},
      {may(11, 1), may(10, 9), false},
  };
  for (const auto& [last, now, runs] : cases) {
    SCOPED_TRACE(now - last);
    Cont cont{.historyTime = last, .dairy = {{1, taken}}, .dairyWins = 4};
    // A reset clears the tasks and the win count and stores the new time. Otherwise nothing
    // changes, not even the time.
    const Cont expected = runs ? Cont{.historyTime = now} : cont;
    // An empty reward means that the reset ran and owed nothing, as task 1 was already taken. No
    // value means that it did not run.
    EXPECT_EQ(resetDairy(cont, now), runs ? std::optional(Reward{}) : std::nullopt);
    EXPECT_EQ(cont, expected);
  }
}

TEST(DailyReset, OwesJustWhatClaimingWouldHavePaid) {
  Cont cont{.historyTime = may(9, 5)};
  for (int number = 1; number <= dairyTotal; ++number) cont.dairy[number] = achieve;
  Cont diligent = cont;
  for (int number = 1; number <= dairyTotal; ++number) claim(diligent, GoalList::dairy, number);
  EXPECT_EQ(resetDairy(diligent, may(10, 5)), Reward{});

  pay(cont, resetDairy(cont, may(10, 5)).value());
  // One player claimed each task, the other let the reset add them up. Both must end with the same
  // Cont.
  EXPECT_EQ(cont, diligent);
}

TEST(Goals, WithTheClockSetBackOnlyMissionsLightTheBadge) {
  Cont cont = freshCont();
  cont.mission[1] = taken;
  EXPECT_FALSE(isGetMarkDue(cont, someTime));
  // A daily task lights the badge at the stored time itself but not one second earlier. A mission,
  // marked below, lights it at either time.
  mark(cont, DairyTask::train);
  EXPECT_TRUE(isGetMarkDue(cont, someTime));
  EXPECT_FALSE(isGetMarkDue(cont, someTime - 1));
  mark(cont, Mission::review);
  EXPECT_TRUE(isGetMarkDue(cont, someTime - 1));
}

}  // namespace
}  // namespace pelloran::rules
