// What money buys for the queen's fortress: more HP, and the special attacks one after another.
#pragma once

#include <optional>

#include "gen/save/SavedGame.h"
#include "script/rules/Refusal.h"

namespace pelloran::rules {

inline constexpr int queenHPStep = 20;

// The price of the step up from this maximum HP. Nothing when that step would pass the ceiling.
std::optional<Money> queenMaxHPUp(int maxHP);
std::optional<Refusal> checkRaiseQueenHP(const Cont& cont);
[[nodiscard]] std::optional<Refusal> raiseQueenHP(Cont& cont);

// The price of the next special attack. Nothing once all are released.
std::optional<Money> nextKamehamehaPrice(const Cont& cont);
std::optional<Refusal> checkReleaseKamehameha(const Cont& cont);
// Marks its mission. The attack chosen for battle stays as it was.
[[nodiscard]] std::optional<Refusal> releaseKamehameha(Cont& cont);

}  // namespace pelloran::rules
