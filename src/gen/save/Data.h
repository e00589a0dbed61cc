// The saved game as the JSON text of its files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gen/save/SavedGame.h"

namespace pelloran::Data {

// A fresh game is written with its decks as arrays, a game in play with objects. Both are read.
enum class DeckForm { objects, arrays };

std::string encode(const SavedGame& game, DeckForm deckForm = DeckForm::objects);

// Nothing unless the text has the saved game's shape and every number is within the game's limits.
// Type names are not checked here. A deck slot or a worn item that names nothing comes back empty,
// and so does an item worn by a bomb or by a second fighter.
std::optional<SavedGame> decode(std::string_view text);

bool isJson(std::string_view text);

}  // namespace pelloran::Data
