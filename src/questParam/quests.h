// Every battle of the game by its stage id: "1_1" to "19_1" for the campaign, "bonus_kinko",
// "bonus_kinkoRed" and "bonus_manimani", the practice modes "confirm", "attackView" and
// "modKamehameha", and "debug", which no screen starts.
#pragma once

#include <span>
#include <string_view>

#include "questParam/QuestParam.h"

namespace pelloran {

// Throws std::out_of_range, naming the id, when there is no such stage.
const QuestParam& questParam(std::string_view questS_id);

// The campaign in order, then the others.
std::span<const QuestParam> allQuests();

}  // namespace pelloran
