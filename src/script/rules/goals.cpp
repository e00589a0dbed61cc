/*
 * Records fulfilled goals in two maps of the save, one for missions and one for daily tasks. A
 * goal without an entry is open; `achieve` enters it as waiting, and `claim` turns it to `taken`
 * and pays. The marking functions feed those maps from deeds, from won battles and from running
 * totals, and may be called again at no harm, since an existing entry is left as it is.
 * `resetDairy` empties the daily map and hands back what was still owed, unpaid.
 */
#include "script/rules/goals.h"

#include <algorithm>

#include "questParam/QuestContentParam.h"

namespace pelloran::rules {
namespace {

constexpr int dairyResetHour = 4;

struct Challenge {
  int mission;
  std::string_view questS_id;
  // An upper bound, not an exact size.
  int mostFighters;
};

constexpr Challenge challenges[] = {{28, "1_5", 1},  {42, "4_5", 3},  {43, "8_5", 3},  {44, "10_1", 3},
                                    {45, "16_5", 2}, {46, "18_5", 3}, {47, "10_1", 1}, {48, "19_1", 3}};

struct Milestone {
  int mission;
  int count;
};

constexpr Milestone battlesFought[] = {{11, 10}, {18, 100}, {19, 200}};
constexpr Milestone stagesCleared[] = {{12, 10}, {15, 30}, {20, 50}};
constexpr Milestone fighterTypes[] = {{13, 10}, {16, 30}};
constexpr Milestone itemTypes[] = {{14, 10}, {17, 30}};

// Two challenges stand between the sixth chapter's mission and the seventh's.
int chapterMission(int questL_num) { return questL_num + (questL_num <= 6 ? 20 : 22); }

// `try_emplace` leaves an existing entry alone, so a goal already taken cannot fall back to
// waiting and pay twice. The result tells whether the goal was open.
bool achieve(GoalMarks& marks, int number) { return marks.try_emplace(number, GoalMark::achieve).second; }

// The count is a running total, so every milestone at or below it is marked: 100 battles give
// missions 11 and 18, while 19 waits for 200.
void markReached(Cont& cont, std::span<const Milestone> milestones, std::ptrdiff_t count) {
  for (const Milestone& milestone : milestones) {
    if (count >= milestone.count) achieve(cont.mission, milestone.mission);
  }
}

void countDairyWin(Cont& cont) {
  // Once the task has its entry, the first test ends the line and wins are no longer counted until
  // the reset.
  if (cont.dairy.contains(dairyWinsTask) || ++cont.dairyWins < dairyWinsNeeded) return;
  cont.dairyWins = 0;
  achieve(cont.dairy, dairyWinsTask);
}

// The constness of `cont` passes to the result, so one function serves both the readers and
// `claim`.
auto& marksOf(auto& cont, GoalList list) { return list == GoalList::mission ? cont.mission : cont.dairy; }

// A reward left unclaimed overnight keeps only the first of its kinds.
void addFirstKind(Reward& sum, const Reward& reward) {
  // The order of this list is the priority. A kind of 0 adds nothing and lets the next one have
  // its turn.
  for (const auto kind :
       {&Reward::money, &Reward::gachaItem, &Reward::evolutionItem, &Reward::bonusTicketItem}) {
    sum.*kind += reward.*kind;
    if (reward.*kind > 0) return;
  }
}

UnixTime todaysResetTime(UnixTime now) {
  const LocalDate date = toLocalDate(now);
  // Before four the hour difference is negative and the result lies ahead of `now`: at 02:30:10 it
  // is 5390 seconds later, at 05:10:20 it is 4220 seconds earlier.
  return now - ((date.hour - dairyResetHour) * 60 + date.minute) * 60 - date.second;
}

}  // namespace

bool mark(Cont& cont, Mission mission) { return achieve(cont.mission, static_cast<int>(mission)); }

bool mark(Cont& cont, DairyTask task) { return achieve(cont.dairy, static_cast<int>(task)); }

bool isOpen(const Cont& cont, Mission mission) { return !cont.mission.contains(static_cast<int>(mission)); }

void markWinGoals(Cont& cont, std::string_view questS_id, bool isBonus) {
  mark(cont, Mission::win);
  if (isBonus) mark(cont, Mission::winBonus);
  mark(cont, DairyTask::win);
  countDairyWin(cont);
  const auto deckSize = std::ssize(cont.deck.at(cont.selectedDeckNum));
  for (const Challenge& challenge : challenges) {
    // One win can fulfil two challenges: at "10_1" a single fighter earns both 44 and 47, two or
    // three fighters only 44.
    if (challenge.questS_id == questS_id && deckSize <= challenge.mostFighters) {
      achieve(cont.mission, challenge.mission);
    }
  }
}

void markProgressMissions(Cont& cont) {
  markReached(cont, battlesFought, cont.winLose.battles());
  markReached(cont, stagesCleared, std::ssize(cont.questS_clear));
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    if (isQuestClearL(cont.questS_clear, chapter.questL_num)) {
      // Chapter 6 gives mission 26 and chapter 7 gives 29.
      achieve(cont.mission, chapterMission(chapter.questL_num));
    }
  }
}

void markCollectionMissions(Cont& cont) {
  markReached(cont, fighterTypes, std::ssize(cont.library.chara));
  markReached(cont, itemTypes, std::ssize(cont.library.item));
}

std::span<const GoalCondition> conditionsOf(GoalList list) {
  if (list == GoalList::mission) return str::missionCondition;
  return str::dairyMissionCondition;
}

std::optional<GoalMark> markOf(const Cont& cont, GoalList list, int number) {
  const GoalMarks& marks = marksOf(cont, list);
  const auto found = marks.find(number);
  return found == marks.end() ? std::nullopt : std::optional(found->second);
}

bool hasRewardWaiting(const Cont& cont, GoalList list) {
  // Claimed goals keep their entry, so an entry alone does not mean a reward.
  return std::ranges::any_of(marksOf(cont, list),
                             [](const auto& goal) { return goal.second == GoalMark::achieve; });
}

std::optional<Reward> claim(Cont& cont, GoalList list, int number) {
  // An empty optional differs from `achieve` too, so open and taken goals both stop here, before
  // the number is used as an index.
  if (markOf(cont, list, number) != GoalMark::achieve) return std::nullopt;
  const Reward& reward = conditionsOf(list)[number - 1].reword;
  marksOf(cont, list)[number] = GoalMark::taken;
  pay(cont, reward);
  return reward;
}

void pay(Cont& cont, const Reward& reward) {
  cont.money += reward.money;
  cont.gachaItem += reward.gachaItem;
  cont.evolutionItem += reward.evolutionItem;
  cont.bonusTicketItem += reward.bonusTicketItem;
}

bool isDairyAvailable(const Cont& cont, UnixTime now) { return cont.historyTime <= now; }

bool isGetMarkDue(const Cont& cont, UnixTime now) {
  return hasRewardWaiting(cont, GoalList::mission) ||
         (isDairyAvailable(cont, now) && hasRewardWaiting(cont, GoalList::dairy));
}

std::optional<Reward> resetDairy(Cont& cont, UnixTime now) {
  const UnixTime boundary = todaysResetTime(now);
  // With the last reset at 20:00 yesterday, nothing happens at 03:00, as the boundary is still an
  // hour ahead; at 05:00 it lies between the two times and the reset runs.
  if (cont.historyTime >= boundary || boundary >= now) return std::nullopt;
  Reward owed;
  // The debt must be summed before the map is cleared below.
  for (const auto& [number, state] : cont.dairy) {
    if (state == GoalMark::achieve) addFirstKind(owed, str::dairyMissionCondition.at(number - 1).reword);
  }
  // This is now past today's boundary, so a second call today gives nothing.
  cont.historyTime = now;
  cont.dairy.clear();
  cont.dairyWins = 0;
  return owed;
}

}  // namespace pelloran::rules
