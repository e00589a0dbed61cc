// Missions and daily tasks: marking them where the deed is done, claiming their rewards, and the reset
// of the daily ones at four in the morning. A goal is marked only while it is open, so it pays once.
// The rules of this folder mark their own deeds; a screen marks only what is named here as its own.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "gen/catalog/missionCondition.h"
#include "gen/save/SavedGame.h"

namespace pelloran::rules {

// The missions that one deed fulfils, by their numbers.
enum class Mission {
  win = 1,
  readTutorial = 2,  // for the screen to mark
  releaseKamehameha = 3,
  equip = 4,
  sellChara = 5,
  sellItem = 6,
  winBonus = 7,
  evolve = 8,
  review = 9,    // for the screen to mark
  tryDeck = 10,  // for the screen to mark
  fiveKappamaki = 27,
};

enum class DairyTask { win = 1, train = 3, composite = 4, drawChara = 5, drawItem = 6 };

// True when the goal was open, and is now waiting to be claimed.
bool mark(Cont& cont, Mission mission);
bool mark(Cont& cont, DairyTask task);
bool isOpen(const Cont& cont, Mission mission);

// Everything a won battle counts for: the first win, the first bonus win, both daily tasks of winning
// and the small-deck challenges. Bombs that exploded still count as members of the selected deck.
void markWinGoals(Cont& cont, std::string_view questS_id, bool isBonus);
// For the quest home as it is built: battles fought, stages and chapters cleared.
void markProgressMissions(Cont& cont);
// For the gacha menu as it is built: types collected.
void markCollectionMissions(Cont& cont);

// The two lists of the claim screen. Goals are numbered from 1.
enum class GoalList { mission, dairy };

std::span<const GoalCondition> conditionsOf(GoalList list);
// Nothing while the goal is open.
std::optional<GoalMark> markOf(const Cont& cont, GoalList list, int number);
bool hasRewardWaiting(const Cont& cont, GoalList list);
// Pays the reward and gives it. Nothing, and no change, unless it was waiting.
std::optional<Reward> claim(Cont& cont, GoalList list, int number);
void pay(Cont& cont, const Reward& reward);

// False while the clock is set back before the last reset: the daily tasks are then hidden.
bool isDairyAvailable(const Cont& cont, UnixTime now);
// Whether the tab bar shows its badge.
bool isGetMarkDue(const Cont& cont, UnixTime now);

// Starts the daily tasks over if four o'clock has passed today since the last reset, and gives what is
// owed for the unclaimed ones, which may be `Reward{}`. Nothing when no reset was due.
// The debt is NOT paid here: hand `pay` to `Saver::defer`, and `applyDeferred` at the notice's answer.
[[nodiscard]] std::optional<Reward> resetDairy(Cont& cont, UnixTime now);

}  // namespace pelloran::rules
