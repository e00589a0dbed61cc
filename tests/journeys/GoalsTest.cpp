/*
 * Checks the lists of missions and daily goals: claiming a reward, the badge that announces one,
 * the page a list opens on, and whether each text fits. A goal is open, achieved or taken, and
 * only an achieved one may be claimed. The tests set the marks directly in the state, enter the
 * list and touch rows by their wording, so no goal has to be earned by play.
 */
#include <gmock/gmock.h>

#include "gen/catalog/str.h"
#include "script/rules/goals.h"
#include "support/Playtest.h"

namespace pelloran {
namespace {

using rules::GoalList;

constexpr char waitingMark[] = "get_2620";
constexpr char takenStamp[] = "sumi_1818";

class GoalsTest : public testing::Test, public Playtest {
 protected:
  static std::string_view wording(GoalList list, int number) {
    // Goals are numbered from 1, the array from 0; number must lie between 1 and the length of the
    // list.
    return rules::conditionsOf(list)[number - 1].cond;
  }
  void turnPage() { swipeLeft(120); }
};

TEST_F(GoalsTest, AWaitingRewardIsPaidOnceAndNoOtherRowAnswers) {
  const struct {
    Destination screen;
    GoalList list;
    // A pointer to the member lets one loop serve both lists.
    GoalMarks Cont::*marks;
  } lists[] = {{to::Mission{}, GoalList::mission, &Cont::mission},
               {to::Dairy{}, GoalList::dairy, &Cont::dairy}};

  for (const auto& [screen, list, marks] : lists) {
    SCOPED_TRACE(idOf(screen));
    cont().*marks = {{2, GoalMark::achieve}};
    enter(screen);
    Cont expected = cont();
    EXPECT_EQ(find(waitingMark).size(), 1u);
    press(wording(list, 2));
    answer(str::no);
    EXPECT_EQ(cont(), expected);

    // Both steps are tapped twice, yet the reward may be paid only once.
    doubleTap(wording(list, 2));
    doubleTap(str::yes);
    for (const int takenOrOpen : {2, 1}) {
      go(wording(list, takenOrOpen));
      EXPECT_FALSE(sees(str::getReword));
    }
    // Index 1 is goal 2. The expected state is built by the same payment rule, so the comparison
    // also finds a change anywhere else.
    rules::pay(expected, rules::conditionsOf(list)[1].reword);
    (expected.*marks)[2] = GoalMark::taken;
    EXPECT_EQ(cont(), expected);
    EXPECT_TRUE(sees(takenStamp) && !sees(waitingMark));
  }
}

TEST_F(GoalsTest, TheMissionsKeepTheirPageAndTheLastClaimPutsOutTheBadge) {
  cont().mission = {{13, GoalMark::achieve}};
  enter(to::Chara{});
  EXPECT_TRUE(sees("get_3424"));
  enter(to::Mission{});
  // Twelve rows make a page, so goal 13 heads the second one and goal 25 the third.
  turnPage();
  press(wording(GoalList::mission, 13));
  answer(str::yes);
  EXPECT_TRUE(sees(takenStamp));

  turnPage();
  back();
  EXPECT_EQ(scene(), to::Chara::id);
  EXPECT_FALSE(sees("get_3424"));
  enter(to::Mission{});
  EXPECT_TRUE(sees(wording(GoalList::mission, 25)));
}

// The reward is written on a row's second line, so a condition must not run on into it.
TEST_F(GoalsTest, EveryConditionFitsItsRow) {
  enter(to::Mission{});
  int number = 0;
  for (const GoalCondition& goal : str::missionCondition) {
    // The number is raised before it is compared with 1, so the first goal turns no page, while
    // the 13th and then each 12th after it does.
    if (number++ % 12 == 0 && number > 1) turnPage();
    EXPECT_FALSE(find(goal.cond).at(0).isCutOff) << goal.cond;
  }
}

}  // namespace
}  // namespace pelloran
