// The seven decks as a list: one deck to a page, its five slots side by side, and beneath them a
// header with the deck's number and its total luck.
#pragma once

#include <functional>

#include "gen/save/SavedGame.h"
#include "gen/widget/Book.h"

namespace pelloran {

// One slot of one deck.
struct DeckCard {
  Group view;  // drawn around its origin
  int slot = 1;
  std::optional<OrgId> charaOrgId;
};

using DeckCardListener = std::function<void(const DeckCard&)>;

struct DeckPages {
  BookEntries<> pages;
  std::vector<Node> headers;
};

// With a listener every card takes taps, and an empty one says so.
DeckPages DeckBookContentInScene(const Group& parent, const Cont& cont, const DeckCardListener& onTap);
BookParam DeckBookParamInScene(Point at, std::vector<Node> headers, int deckNum);

}  // namespace pelloran
