// The small things a player does for one fighter: its item, its name, its pace and its evolution.
// None of them is for a bomb. Training and combining have headers of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gen/save/SavedGame.h"
#include "script/rules/Refusal.h"

namespace pelloran::rules {

// The question to ask first when another fighter wears the item (`Cont::wearerOf`).
std::string takeItemQuestion(const CharaRecord& wearer);
// Takes the item from whoever wears it; the one worn before is left free. Marks its mission.
void equip(Cont& cont, const OrgId& charaOrgId, const OrgId& itemOrgId);
void takeOffItem(Cont& cont, const OrgId& charaOrgId);

// In bytes of UTF-8: five Japanese characters, or fifteen Latin ones.
inline constexpr std::size_t nameLimit = 15;

// Neither a bomb nor a locked fighter.
bool canRename(const CharaRecord& fighter);
// Refuses an empty or overlong name, and stores any other exactly as typed.
[[nodiscard]] std::optional<Refusal> rename(Cont& cont, const OrgId& charaOrgId, std::string_view name);

// A fighter may be slowed, free of charge and without a refund, as far as its line's starting speed.
struct SpeedRange {
  int lowest;
  int highest;  // its present speed

  int clamp(int speed) const;
};

SpeedRange speedRange(const CharaRecord& fighter);
std::string speedQuestion(const CharaRecord& fighter, int chosenSpeed);
// The speed is held within the range.
void adjustSpeed(Cont& cont, const OrgId& charaOrgId, int speed);

// Whether its type has a next form.
bool canEvolve(const CharaRecord& fighter);
// Refuses without a red plover.
std::optional<Refusal> checkEvolve(const Cont& cont, const OrgId& charaOrgId);
// Gives the type it had before. It keeps its id, name, stats and item, and counts as newly joined.
// Marks its mission and the collection.
Outcome<std::string> evolve(Cont& cont, const OrgId& charaOrgId, UnixTime now);

}  // namespace pelloran::rules
