/*
 * Builds the cards of owned fighters for four screens and the settings of their lists. A variant,
 * chosen by the kind of list, fixes the card and plate sizes and the orders, and both entry points
 * read it, so cards and slots agree. Each listed fighter is resolved from the save once, and its
 * facts, face and marks all come from that result. Dimming follows last, by the rules for using
 * fighters up.
 */
#include "bookParam/CharaBook.h"

#include "script/rules/composite.h"
#include "script/rules/selling.h"
#include "script/statLook.h"

namespace pelloran {
namespace {

constexpr double evolutionMarkHeight = 7;
constexpr double deckMarksWidth = 36;
constexpr Extent pricePlate{58, 12};
constexpr double priceSize = 9;
// The deck editor's list ends on the decks' band: its dots join the decks' dots in one row, clear of the rim.
constexpr double formDeckDotsDrop = 2;

struct Variant {
  CardListLayout layout;
  Extent plate;
  double fs;
};

Variant variantOf(CharaList list) {
  using enum CardOrder;
  const std::vector everyOrder{newest, type, maxHP, power, speed, luck};
  constexpr double centre = g::CW / 2;
  // Indexed by the value of CharaList, so the entries have to stay in the enum's sequence.
  const Variant variants[] = {
      {{162, {100, 60}, everyOrder, centre}, {58, 12}, 9},
      {{206, {100, 80}, everyOrder, centre}, {58, 16}, 11},
      {{158, {84, 60}, {luck}, std::nullopt}, {42, 12}, 9},
      {{158, {100, 52}, {newest, type, money}, centre}, {58, 10}, 7},
  };
  return variants[static_cast<std::size_t>(list)];
}

CardFace faceOf(const CharaParam& fighter, const Variant& variant, bool isForSale) {
  CardFace face{.size = variant.layout.card, .name = fighter.name, .nameBack = nameBackColour(*fighter.type)};
  const auto addRow = [&](std::string_view word, const ShownStat& stat) {
    face.rows.push_back({cardPlate(word, variant.plate), textOf(stat), variant.fs, colourOf(stat.tone)});
  };
  addRow("hp", fighter.shown(Stat::maxHP));
  addRow("power", fighter.shown(Stat::power));
  addRow("speed", fighter.shown(Stat::speed));
  // A sale card trades the blow for the price and still has five rows. Four plates of 10 and the
  // price's 12 add up to its height of 52.
  if (!isForSale) addRow("blow", {fighter.type->blowPower});
  addRow("luck", fighter.shownLuck());
  if (isForSale)
    face.rows.push_back({cardPlate("money", pricePlate), std::to_string(fighter.type->sellMoney), priceSize});
  return face;
}

CardFacts factsOf(const OrgId& id, const CharaRecord& record, const CharaParam& fighter) {
  // A stat without a value sorts as 0, though the face still gets the empty value to show.
  const auto shown = [&](Stat stat) { return fighter.shown(stat).value.value_or(0); };
  return {.id = id,
          .type = fighter.type->charaType,
          .timestamp = record.TS,
          .maxHP = shown(Stat::maxHP),
          .power = shown(Stat::power),
          .speed = shown(Stat::speed),
          .luck = fighter.luck,
          .price = fighter.type->sellMoney};
}

void addMarks(const Card& card, const Cont& cont, const CharaParam& fighter) {
  addEvolutionMark(card.view, *fighter.type, card.bottomLeft());

  const std::set<int> decks = cont.decksHolding(card.id);
  // The deck marks start at the left edge, 7 above the card's lower edge, which leaves room for
  // the evolution mark.
  Point at = card.bottomLeft() - Point{0, evolutionMarkHeight};
  for (const int deckNum : decks) {
    card.view.image(sheet::gen["used_d_" + std::to_string(deckNum) + "_1212"], at,
                    {.anchor = Anchor::bottomLeft});
    // Up to three marks stand side by side, 12 apart. More of them overlap to stay near the 36 set
    // aside: four are 9 apart, and seven about 5.1.
    at.x += std::min(Card::markSide, deckMarksWidth / static_cast<double>(decks.size()));
  }

  // Throws if the id is not among the owned fighters, so the card must come from the same saved
  // game as `cont`.
  if (cont.chara.at(card.id).isLock) {
    card.view.image(sheet::lockIcon["lock_close_1212"], card.bottomLeft() + Point{Card::leftWidth, 0},
                    {.anchor = Anchor::bottomRight});
  }
  addHeavyMark(card.view, fighter, card.belowName() + Point{0, Card::markSide});
}

std::vector<OrgId> listedFighters(const Cont& cont, const std::optional<OrgId>& subject) {
  // A subject narrows the list to what the combining rules return; without one, all owned fighters
  // come in the order of the container.
  if (subject) return rules::compositeCandidates(cont, *subject);
  std::vector<OrgId> ids;
  for (const auto& [id, record] : cont.chara) ids.push_back(id);
  return ids;
}

}  // namespace

Cards CharaBookContent(const Group& parent, const Cont& cont, CharaList list, const CardListener& onTap,
                       const std::optional<OrgId>& subject) {
  const Variant variant = variantOf(list);
  const bool isForSale = list == CharaList::sellChara;
  Cards cards;
  for (const OrgId& id : listedFighters(cont, subject)) {
    const CharaParam fighter = getCharaParam(cont, id);
    Card& card = *cards.emplace_back(std::make_shared<Card>(parent, factsOf(id, cont.chara.at(id), fighter),
                                                            faceOf(fighter, variant, isForSale), onTap));
    addMarks(card, cont, fighter);
    // The subject is marked before the check below, which may dim it again; dim then does nothing.
    if (id == subject) card.markAsSubject("subject_4015");
    if ((subject || isForSale) && !rules::isExpendable(cont, id)) card.dim();
  }
  return cards;
}

BookParam CharaBookParam(CharaList list, double top, const Cards& cards, ListPlace place) {
  BookParam param = cardBookParam(variantOf(list).layout, top,
                                  CardCount{static_cast<int>(cards.size()), g::charaKeepLimit}, place);
  // The dots' place can be read without a check, because cardBookParam sets it for every layout.
  if (list == CharaList::formDeck) param.pageCarousel->y += formDeckDotsDrop;
  return param;
}

}  // namespace pelloran
