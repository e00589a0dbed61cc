/*
 * Builds a card for each item in a container and the page geometry that lays those cards out. Both
 * public functions look up the same `Variant` by `ItemList`, so a caller has to pass the same list
 * to each for the cards to fit their slots. The cards are made first, as the book's parameters
 * take their count.
 */
#include "bookParam/ItemBook.h"

#include "script/getCharaParamView.h"

namespace pelloran {
namespace {

constexpr Extent pricePlate{58, 16};
constexpr double priceSize = 10;

struct Variant {
  CardListLayout layout;
  Extent plate;
  double fs, speedFs;
};

// The enumerator's value is the index, so the rows keep the order of `ItemList`: `sellItem` reads
// row 0 and `tab_charaInfo` row 1. A new enumerator needs its own row here.
Variant variantOf(ItemList list) {
  using enum CardOrder;
  const Variant variants[] = {
      {{158, {100, 52}, {newest, type, money}, g::CW / 2}, {58, 12}, 9, 9},
      {{158, {84, 52}, {newest, type, maxHP, power, speed}, 378}, {42, 16}, 10, 8},
  };
  return variants[static_cast<std::size_t>(list)];
}

CardFace faceOf(const ItemAsset& item, const Variant& variant, bool isForSale) {
  CardFace face{.size = variant.layout.card,
                .icon = ItemIcon,
                .name = std::string(item.text().shortName()),
                .isMarkedOverCover = true};
  const auto addRow = [&](std::string_view word, const ModifierLook& plus, double fs) {
    face.rows.push_back({cardPlate(word, variant.plate), plus.text, fs, plus.colour});
  };
  addRow("hp", ModifierLook(item.plusMaxHP), variant.fs);
  addRow("power", ModifierLook(item.plusPower), variant.fs);
  addRow("speed", ModifierLook(item.plusSpeed), variant.speedFs);
  if (isForSale)
    face.rows.push_back({cardPlate("money", pricePlate), std::to_string(item.sellMoney), priceSize});
  return face;
}

}  // namespace

Cards ItemBookContent(const Group& parent, const Cont& cont, ItemList list, const CardListener& onTap,
                      const std::optional<OrgId>& worn) {
  const Variant variant = variantOf(list);
  Cards cards;
  for (const auto& [id, record] : cont.item) {
    const ItemAsset& item = itemAsset(record.IT);
    // A bonus the item lacks counts as 0 in these facts, whereas `faceOf` hands the optional
    // itself to `ModifierLook`.
    const CardFacts facts{.id = id,
                          .type = item.itemType,
                          .timestamp = record.TS,
                          .maxHP = item.plusMaxHP.value_or(0),
                          .power = item.plusPower.value_or(0),
                          .speed = item.plusSpeed.value_or(0),
                          .price = item.sellMoney};
    Card& card = *cards.emplace_back(
        std::make_shared<Card>(parent, facts, faceOf(item, variant, list == ItemList::sellItem), onTap));
    if (item.plusHeavy)
      card.view.image(sheet::gen["heavyItem_1912"], card.belowName(), {.anchor = Anchor::topLeft});
    if (cont.wearerOf(id))
      card.markLayer().image(sheet::gen["used_e_1212"], card.bottomLeft(), {.anchor = Anchor::bottomLeft});
    // An empty `worn` equals no id, so by default no card is marked.
    if (id == worn) card.markAsSubject("subject_e_4015");
  }
  return cards;
}

BookParam ItemBookParam(ItemList list, double top, const Cards& cards, ListPlace place) {
  return cardBookParam(variantOf(list).layout, top,
                       CardCount{static_cast<int>(cards.size()), g::itemKeepLimit}, place);
}

}  // namespace pelloran
