/*
 * Trades fighters or items for money; `sellsItems_`, fixed at construction, picks the list, the
 * rules and the look. A tap on a card runs `pick`, which keeps `picks_`, the ticks and the counter
 * in step. `onDeal` checks the picks, asks first if need be, and only then hands the exchange to
 * `closeDeal`.
 */
#include "scene/trade/SellScene.h"

#include "bookParam/CharaBook.h"
#include "bookParam/ItemBook.h"
#include "gen/catalog/str.h"
#include "script/rules/selling.h"

namespace pelloran {

SellScene::SellScene(Services& services, Group view, Goods goods)
    : CounterScene(
          services, std::move(view),
          {"back_sell_47650", "sell_def_8834", goods == Goods::item ? Color::biroudo : Color::kusuaka,
           goods == Goods::item ? &services.variables.lists.sellItem : &services.variables.lists.sellChara}),
      sellsItems_(goods == Goods::item) {
  // This has to wait for the derived constructor: until the base is built, a virtual call does not
  // reach this `makeList`, and `sellsItems_` is not set.
  rebuildList();
}

std::pair<Cards, BookParam> SellScene::makeList(ListPlace place) {
  const CardListener onTap = [this](Card& card) { pick(card); };
  if (sellsItems_) {
    cards_ = ItemBookContent(view(), cont(), ItemList::sellItem, onTap);
    return {cards_, ItemBookParam(ItemList::sellItem, listTop, cards_, place)};
  }
  cards_ = CharaBookContent(view(), cont(), CharaList::sellChara, onTap);
  return {cards_, CharaBookParam(CharaList::sellChara, listTop, cards_, place)};
}

void SellScene::pick(Card& card) {
  if (card.isDimmed()) return;
  sounds().click();
  picks_.toggle(card.id);
  // Asks `picks_` instead of flipping the tick, because `toggle` ignores a sixth pick and that
  // card must stay unticked.
  card.setChecked(picks_.contains(card.id));

  std::vector<PickCell> cells;
  for (const OrgId& id : picks_.ids()) {
    // The id must have a card in `cards_`, as the result of the search is dereferenced untested.
    const Card& picked = **std::ranges::find(cards_, id, &Card::id);
    cells.push_back({sellsItems_ ? ItemIcon : CharaIcon, picked.type, "rRect_money_4212", picked.price});
  }
  showPicks(cells,
            sellsItems_ ? rules::itemSellTotal(cont(), picks_) : rules::charaSellTotal(cont(), picks_));
}

void SellScene::clearPicks() {
  picks_.clear();
  for (const auto& card : cards_) card->setChecked(false);
}

void SellScene::onDeal() {
  const auto check = sellsItems_ ? rules::checkSellItems : rules::checkSellCharas;
  // Checked before the question below, so that the player is not asked about a sale that would be
  // refused.
  if (const auto refusal = check(cont(), picks_)) return notice(*refusal);
  const auto sell = [this] {
    closeDeal([this] {
      return sellsItems_ ? rules::sellItems(cont(), picks_) : rules::sellCharas(cont(), picks_);
    });
  };
  if (sellsItems_ && rules::isAnyWorn(cont(), picks_)) return ask(str::charaUsedItemSell, sell);
  sell();
}

void SellScene::updateHeading() { heading().update(Heading::Kind::money, Heading::Motion::bounce); }

}  // namespace pelloran
