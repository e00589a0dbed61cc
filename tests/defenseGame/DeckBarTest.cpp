// How the deck bar along the bottom of a battle looks.
#include <gmock/gmock.h>

#include "defenseGame/deck/DeckBar.h"
#include "defenseGameParam/allyAssetParam.h"
#include "support/Arena.h"

namespace pelloran {
namespace {

// A large figure is drawn smaller, on its feet, and a name too long for its plate is squeezed into it.
TEST(DeckBar, EveryFigureAndNameKeepsWithinItsCard) {
  constexpr double cardMargin = 2, nameWidth = 40;
  constexpr char longName[] = "WWWWWWWWWWWWWWW";
  Arena arena;
  const auto types = allyAssetParam();
  for (std::size_t first = 0; first < types.size(); first += g::charaDeckTotal) {
    std::vector<std::string_view> deck;
    for (std::size_t i = first; i < std::min(types.size(), first + g::charaDeckTotal); ++i)
      deck.push_back(types[i].charaType);
    arena.setDeck(deck);
    for (int slot = 1; slot <= static_cast<int>(deck.size()); ++slot)
      arena.cont().chara.at("slot" + std::to_string(slot)).NM = longName;
    arena.embed(questOf({{"e_mango"}}));
    for (const auto& slot : arena.game().level().deck().slots()) {
      SCOPED_TRACE(slot->fighter().param.charaType);
      const Point centre = DeckBar::slotCentre(slot->id());
      const Extent half{g::deckCharaRect.width / 2 - cardMargin, g::deckCharaRect.height / 2 - cardMargin};
      const Bounds figure = slot->figure().stageBounds();
      EXPECT_GE(figure.left, centre.x - half.width);
      EXPECT_GE(figure.top, centre.y - half.height);
      EXPECT_LE(figure.right, centre.x + half.width);
    }
    for (const Sighting& name : arena.find(longName)) EXPECT_LE(name.bounds.width(), nameWidth + 0.01);
    arena.dismiss();
  }
}

}  // namespace
}  // namespace pelloran
