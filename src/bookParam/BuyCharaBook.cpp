#include "bookParam/BuyCharaBook.h"

#include "script/getCharaParamView.h"
#include "script/rules/shop.h"
#include "script/statLook.h"

namespace pelloran {
namespace {

constexpr double listHeight = 158;
constexpr Extent cardSize{100, 60}, plateSize{58, 12};

CardFace faceOf(const AllyAsset& type) {
  const auto row = [](std::string_view word, std::optional<int> value) {
    return CardFace::Row{cardPlate(word, plateSize), textOf({value})};
  };
  return {.size = cardSize,
          .name = std::string(type.text().shortName()),
          .nameBack = nameBackColour(type),
          .rows = {row("hp", type.maxHP), row("power", type.power), row("speed", type.speed),
                   row("blow", type.blowPower), row("shirochidori", type.buyShirochidori)}};
}

CardFacts factsOf(const AllyAsset& type) {
  return {.type = type.charaType,
          .maxHP = type.maxHP.value_or(0),
          .power = type.power.value_or(0),
          .speed = type.speed.value(),
          .price = type.buyShirochidori.value()};
}

}  // namespace

Cards BuyCharaBookContent(const Group& parent, const Cont& cont, const CardListener& onTap) {
  Cards cards;
  for (const AllyAsset* type : rules::offeredTypes(cont)) {
    const Card& card =
        *cards.emplace_back(std::make_shared<Card>(parent, factsOf(*type), faceOf(*type), onTap));
    if (type->isHeavy)
      card.view.image(sheet::gen["heavy_1212"], card.belowName(), {.anchor = Anchor::topLeft});
    if (type->evolution) {
      card.view.image(sheet::evolutionState[evolutionStep(*type->evolution) + "_287"], card.bottomLeft(),
                      {.anchor = Anchor::bottomLeft});
    }
  }
  return cards;
}

BookParam BuyCharaBookParam(double top, ListPlace place) {
  using enum CardOrder;
  BookParam param = cardBookParam(
      {listHeight, cardSize, {type, shirochidori, maxHP, power, speed}, g::CW / 2}, top, std::nullopt, place);
  // Types have no age to break a tie, so equals go by their keys, backwards.
  for (BookComparator& order : param.sort->comparator) {
    order = comparing<Card>(
        [order](const Card& a, const Card& b) { return order(a, b) || (!order(b, a) && a.type > b.type); });
  }
  return param;
}

}  // namespace pelloran
