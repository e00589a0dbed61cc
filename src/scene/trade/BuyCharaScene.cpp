/*
 * Supplies the buying side of the counter: the cards, the basket and the exchange. A tap on a card
 * fills basket_, and CounterScene shows the picks and closes the deal.
 */
#include "scene/trade/BuyCharaScene.h"

#include "bookParam/BuyCharaBook.h"

namespace pelloran {

BuyCharaScene::BuyCharaScene(Services& services, Group view)
    : CounterScene(services, std::move(view),
                   {"back_buy_47650", "buy_def_8834", Color::gunjo, &services.variables.lists.buyChara}) {
  // Called here and not in the base constructor, where the virtual call would not yet reach this
  // class's makeList.
  rebuildList();
}

std::pair<Cards, BookParam> BuyCharaScene::makeList(ListPlace place) {
  return {BuyCharaBookContent(view(), cont(), [this](const Card& card) { pick(card); }),
          BuyCharaBookParam(listTop, place)};
}

void BuyCharaScene::pick(const Card& card) {
  spring(card.view);
  basket_.add(allyAsset(card.type));
  std::vector<PickCell> cells;
  for (const AllyAsset* type : basket_.types())
    cells.push_back({CharaIcon, type->charaType, "rRect_shirochidori_4212", type->buyShirochidori.value()});
  showPicks(cells, basket_.totalShirochidori());
}

void BuyCharaScene::onDeal() {
  // A refusal known beforehand is shown without the spinner, and the basket stays as it was.
  if (const auto refusal = rules::checkBuy(cont(), basket_)) return notice(*refusal);
  closeDeal([this] { return rules::buy(cont(), basket_, random(), now()); });
}

void BuyCharaScene::updateHeading() {
  heading().update(Heading::Kind::totalGachaItem, Heading::Motion::bounce);
}

}  // namespace pelloran
