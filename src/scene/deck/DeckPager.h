// The seven decks on their blue band, as the pre-battle screen and the deck editor show them. It opens
// on the selected deck.
#pragma once

#include "bookParam/DeckBookInScene.h"
#include "scene/PagedList.h"

namespace pelloran {

class Screen;

class DeckPager {
 public:
  // `top` is the top of the cards' row. Without a listener the cards take no taps.
  DeckPager(const Screen& screen, double top, DeckCardListener onTap = {});

  int shownDeck() const { return list_.place().page; }
  // Makes the shown deck the selected one, which the next screen opens on or plays.
  void selectShownDeck() const { cont_.selectedDeckNum = shownDeck(); }
  // After an edit.
  void rebuild();

 private:
  void build();

  Cont& cont_;
  double top_;
  DeckCardListener onTap_;
  Group view_;
  PagedList list_;
};

}  // namespace pelloran
