/*
 * Turns the types on offer into cards. For each type one helper gathers the facts that the orders
 * compare and another the face that is drawn, and both go into a card together with the caller's
 * tap listener. The list's settings are made separately but from the same card size, so the slots
 * fit the cards.
 */
#include "bookParam/BuyCharaBook.h"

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
  // A missing maxHP or power sorts as 0, but speed and price have to be there, since value()
  // throws on an empty optional.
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
    addHeavyMark(card.view, getCharaParam(*type), card.belowName() + Point{0, Card::markSide});
    addEvolutionMark(card.view, *type, card.bottomLeft());
  }
  return cards;
}

BookParam BuyCharaBookParam(double top, ListPlace place) {
  using enum CardOrder;
  // A strip without a count is the short one: 158 - 4 - 24 leaves 130 for the two rows of cards.
  return cardBookParam({listHeight, cardSize, {type, shirochidori, maxHP, power, speed}, g::CW / 2}, top,
                       std::nullopt, place);
}

}  // namespace pelloran
