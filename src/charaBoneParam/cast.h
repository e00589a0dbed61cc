// Everyone who can take the field, by name: fighters ("kappamaki"), enemies ("e_mango"),
// "queen" and the enemy fortresses ("satan00200"). An unknown name throws std::out_of_range.
#pragma once

#include <string_view>
#include <vector>

#include "charaBoneParam/CharaTypeParam.h"

namespace pelloran {

struct CharaRecord;
struct CharaType;

const CharaType& getCharaType(std::string_view charaType);

// A fighter type's record has no HP, speed or power of its own (a bomb's has its speed and power),
// and the queen's has no HP: those are in the saved game.
const CharaTypeParam& getCharaTypeParam(std::string_view charaType);

// The record of an owned fighter: its type's, with its own HP, speed and power. A worn item is not counted.
CharaTypeParam getFighterParam(const CharaRecord& fighter);

std::vector<std::string_view> charaTypesOf(CharaSide side);

}  // namespace pelloran
