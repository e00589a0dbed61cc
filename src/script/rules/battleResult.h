// How a battle ended, what it gathered, and what the two do to the saved game.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gen/save/SavedGame.h"

namespace pelloran {

struct QuestParam;

struct BattleResult {
  enum class Outcome {
    win,
    lose,
    skip,  // a practice battle was left
  };
  enum class Cause {
    rakujo,    // a fortress fell
    zenmetsu,  // one side was wiped out
    evacuate,  // the player withdrew
  };

  Outcome outcome;
  std::optional<Cause> cause;  // a skip has none
  bool isQueenUndamaged = false;

  bool isWin() const { return outcome == Outcome::win; }
  bool operator==(const BattleResult&) const = default;
};

struct DroppedItem {
  std::string_view itemType;  // an item type, or "gachaItem", "evolutionItem" or "bonusTicketItem"
  UnixTime timestamp;
};

// What the fallen enemies have left behind.
struct Spoils {
  Money getMoney = 0;
  std::vector<DroppedItem> items;

  // A second drop within one second is dated later, so that a list by date keeps the two apart.
  void store(std::string_view itemType, UnixTime now);
};

namespace rules {

// Whether the takings grow by half. A bonus stage pays enough as it is.
bool earnsNoDamageBonus(const QuestParam& quest, const BattleResult& result);

// Books a won or lost quest: the counts, the cleared stage, the spoils, the goals and the fee.
// Gives what the player received, which after a loss is nothing.
Spoils writeResult(Cont& cont, const QuestParam& quest, const BattleResult& result, Spoils spoils,
                   Random& random);

}  // namespace rules
}  // namespace pelloran
