// The missions, reached once in a game, and the daily tasks, which start over every morning: what
// each asks for and what it pays.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelloran {

inline constexpr int missionTotal = 48;
inline constexpr int dairyTotal = 6;
// The one daily task that counts its way to done.
inline constexpr int dairyWinsTask = 2;
inline constexpr int dairyWinsNeeded = 5;

struct Reward {
  int money = 0;
  int gachaItem = 0;        // white plovers
  int evolutionItem = 0;    // red plovers
  int bonusTicketItem = 0;  // yellow plovers

  // As a claim screen words it.
  std::string txt() const;
  bool operator==(const Reward&) const = default;
};

struct GoalCondition {
  std::string_view cond;
  Reward reword;
};

namespace str {

// In number order: the first entry is number 1.
extern const std::array<GoalCondition, missionTotal> missionCondition;
extern const std::array<GoalCondition, dairyTotal> dairyMissionCondition;

}  // namespace str
}  // namespace pelloran
