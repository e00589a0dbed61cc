// Who may set out for a battle. The fee is only checked here; the battle takes it at its end.
#pragma once

#include <optional>
#include <string_view>

#include "gen/save/SavedGame.h"
#include "script/rules/Refusal.h"

namespace pelloran {

struct QuestParam;

namespace rules {

// Choosing a stage from its list: there must be room for what it drops.
std::optional<Refusal> checkItemRoom(const Cont& cont);

// The deck trial: an empty deck is refused.
std::optional<Refusal> checkTrial(const Cont& cont, int deckNum);

// The Challenge button: an empty deck, more fighters than the stage allows, too little money.
std::optional<Refusal> checkChallenge(const Cont& cont, int deckNum, const QuestParam& quest);

// Whether the battle's help picture comes first: until the first win, or the first of a bonus stage.
bool needsBattleHelp(const Cont& cont, const QuestParam& quest);

struct BonusStage {
  std::string_view questS_id;
  std::string_view questViewName;
};

// No room for items, then no yellow plover.
std::optional<Refusal> checkBonusStage(const Cont& cont);
// Spends a yellow plover and draws the stage.
Outcome<BonusStage> drawBonusStage(Cont& cont, Random& random);

}  // namespace rules
}  // namespace pelloran
