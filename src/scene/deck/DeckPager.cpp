/*
 * Draws the decks as pages over a tinted band, and redraws them on request around the page in
 * view.
 */
#include "scene/deck/DeckPager.h"

#include "gen/catalog/Color.h"
#include "scene/Screen.h"
#include "script/rules/decks.h"

namespace pelloran {
namespace {

// Below the top of the cards' row.
constexpr double bandY = 17;
constexpr double arrowY = 22;

}  // namespace

DeckPager::DeckPager(const Screen& screen, double top, DeckCardListener onTap)
    : cont_(screen.cont()),
      top_(top),
      onTap_(std::move(onTap)),
      view_(screen.view()),
      list_(screen.audio(), view_, {.arrowY = top + arrowY}) {
  view_.image(sheet::bookBack["bookBack_56858"], {g::CW / 2, top + bandY}, {.tint = Color::gunjo}).toBack();
  build();
}

void DeckPager::rebuild() {
  // build() opens the list on cont_.selectedDeckNum, so the shown page is stored there first;
  // otherwise an edit made after a swipe would throw the player back to the deck selected before.
  selectShownDeck();
  build();
}

void DeckPager::build() {
  rules::purgeDecks(cont_);
  list_.rebuild([this](ListPlace) {
    auto [pages, headers] = DeckBookContentInScene(view_, cont_, onTap_);
    return std::pair(pages, DeckBookParamInScene({0, top_}, headers, cont_.selectedDeckNum));
  });
}

}  // namespace pelloran
