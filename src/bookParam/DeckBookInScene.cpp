/*
 * Builds a page and a header for each deck, and the settings of the list that shows them. A page
 * draws its slots at once, filled or empty, and remembers each fighter with an empty text group,
 * which lazyView fills and lazyRemove clears. Headers are groups of their own beside the pages;
 * the caller receives both and passes the headers on to the settings. Pages and headers are made
 * in step, so the same index in both means the same deck.
 */
#include "bookParam/DeckBookInScene.h"

#include "gen/catalog/Color.h"
#include "gen/widget/icons.h"
#include "gen/widget/ornaments.h"
#include "script/TotalLuck.h"
#include "script/rules/decks.h"
#include "script/statLook.h"

namespace pelloran {
namespace {

// A page.
constexpr Extent pageSize{g::CW, 44};
// Slot centres run 80, 182, 284 and so on. With cards 100 wide that leaves 2 between neighbours,
// and with 40 of the page's 44 in height, 2 above and below.
constexpr Point firstCard{80, 22}, cardStep{102, 0};
constexpr Point headerAt{72, 40};
constexpr Extent headerSize{120, 34};
constexpr double headerRadius = 4;
constexpr Point deckTabAt{94, 58};
constexpr Point luckAt{126, 52};
// A centre, unlike headerAt, which is a corner. The well spans 122 to 188 across and 50 to 71
// down, inside a header that ends at 192 and 74.
constexpr Point luckWellAt{155, 60.5};
constexpr Extent luckWellSize{66, 21};
constexpr Point dotsAt{g::CW - 100, -9};

// A card, around its centre.
constexpr Extent cardSize{100, 40};
constexpr double cardRadius = 2;
constexpr Point iconAt{-29, 0};
constexpr Point nameBackAt{-50, 20};
constexpr double nameBackAlpha = 0.8;
constexpr Point nameAt{-49, 14.5};
constexpr double nameWidth = 40;
constexpr Point heavyAt{-50, -8};
constexpr Point speedUnitAt{48, 13.2};  // its right end, clear of the plate's rim
constexpr double speedLabelEnd = 20;    // the speed's digits keep to the right of its label

struct StatRow {
  Stat stat;
  std::string_view plate;
  Point plateAt, valueAt;  // the right edge's middle
};

constexpr StatRow statRows[] = {
    {Stat::maxHP, "rRect_hp_5812", {50, -12}, {47.5, -12}},
    {Stat::power, "rRect_power_5812", {50, 0}, {47.5, 0}},
    {Stat::speed, "rRect_speed_5812", {50, 12}, {36, 12}},  // its digits end where the unit begins
};

// A deck's cards know no ceilings: they add the item's whole bonus, and colour by it alone.
ShownStat deckStat(const CharaParam& fighter, Stat stat) {
  using enum ShownStat::Tone;
  const std::optional<int> own = fighter.own(stat), plus = fighter.plus(stat);
  // With no own value or no bonus there is nothing to add, so the own value goes out plain, even
  // if it is absent itself. An own 100 with a bonus of 20 gives 120, raised.
  if (!own || !plus) return {own, plain};
  return *plus > 0 ? ShownStat{*own + *plus, raised} : ShownStat{fighter.shown(stat).value, lowered};
}

class DeckPage : public BookEntry {
 public:
  DeckPage(const Group& parent, const Cont& cont, int deckNum, const DeckCardListener& onTap)
      : BookEntry(parent.group()) {
    const Deck members = cont.deckMembers(deckNum);
    // Slots count from 1, as the keys of `members` do, hence the `slot - 1` for the position.
    for (int slot = 1; slot <= g::charaDeckTotal; ++slot) {
      DeckCard card{.view = view.group(firstCard + cardStep * (slot - 1)), .slot = slot};
      const Shape back = card.view.roundedRect({}, cardSize, cardRadius, {.tint = Color::white});
      if (members.contains(slot)) {
        card.charaOrgId = members.at(slot);
        addFighter(card.view, getCharaParam(cont, *card.charaOrgId));
      } else {
        // The picture depends on whether there is a listener, since without one the slot takes no
        // taps.
        card.view.image(sheet::gen[onTap ? "empty_10040" : "empty_ns_10040"]);
      }
      if (!onTap) continue;
      // Registered after the slot is filled in, because the lambda copies the card: an id set
      // later would not reach the listener. The listener is copied too, so the caller's own need
      // not outlive this constructor.
      back.onTap([onTap, card](Point) {
        onTap(card);
        return true;
      });
    }
  }

  void lazyView() override {
    for (const auto& [fighter, texts] : members_) {
      squeezedText(texts, fighter.name, nameAt,
                   {.size = 7, .bold = true, .colour = Color::black, .anchor = Anchor::left}, nameWidth);
      // Drawn before the numbers, because its measured width decides where the speed's digits end.
      const Text unit = texts.text("km/h", speedUnitAt,
                                   {.size = 5, .bold = true, .colour = inkColour, .anchor = Anchor::right});
      for (const StatRow& row : statRows) {
        const ShownStat stat = deckStat(fighter, row.stat);
        const TextStyle style{
            .size = 9, .bold = true, .colour = colourOf(stat.tone), .anchor = Anchor::right};
        if (row.stat != Stat::speed) {
          texts.text(textOf(stat), row.valueAt, style);
          continue;
        }
        // Three digits and the unit only just fit between the label and the rim.
        const double digitsEnd = speedUnitAt.x - unit.width();
        squeezedText(texts, textOf(stat), {digitsEnd, row.valueAt.y}, style, digitsEnd - speedLabelEnd);
      }
    }
  }

  void lazyRemove() override {
    // Clears the texts but keeps the groups and the fighters, so lazyView can fill them again.
    for (const Member& member : members_) member.texts.removeChildren();
  }

 private:
  struct Member {
    // A copy, so the texts can be written later without going back to the saved game.
    CharaParam fighter;
    Group texts;
  };

  void addFighter(const Group& card, const CharaParam& fighter) {
    CharaIcon(card, fighter.type->charaType, iconAt);
    card.image(sheet::gen["rRect_name_4212"], nameBackAt,
               {.anchor = Anchor::bottomLeft, .tint = nameBackColour(*fighter.type), .alpha = nameBackAlpha});
    for (const StatRow& row : statRows)
      card.image(sheet::gen[row.plate], row.plateAt, {.anchor = Anchor::right});
    addHeavyMark(card, fighter, heavyAt);
    // Empty slots add no member, so the lazy calls pass them by.
    members_.push_back({fighter, card.group()});
  }

  std::vector<Member> members_;
};

Group deckHeader(const Group& parent, const Cont& cont, int deckNum) {
  Group header = parent.group();
  addWeave(header.roundedRect(headerAt, headerSize, headerRadius,
                              {.anchor = Anchor::topLeft, .tint = Color::gunjo}));
  addInkLine(header.roundedRect(luckWellAt, luckWellSize, headerRadius, {.tint = Color::white}));
  header.image(sheet::scene["deck_" + std::to_string(deckNum) + "_4029"], deckTabAt);
  TotalLuck(header, rules::totalLuck(cont, deckNum), luckAt, Color::black);
  return header;
}

}  // namespace

DeckPages DeckBookContentInScene(const Group& parent, const Cont& cont, const DeckCardListener& onTap) {
  DeckPages decks;
  // Decks count from 1 and the vectors from 0: deck 3 is at index 2 in both.
  for (int deckNum = 1; deckNum <= g::deckTotal; ++deckNum) {
    decks.pages.push_back(std::make_shared<DeckPage>(parent, cont, deckNum, onTap));
    decks.headers.push_back(deckHeader(parent, cont, deckNum));
  }
  return decks;
}

BookParam DeckBookParamInScene(Point at, std::vector<Node> headers, int deckNum) {
  // A single slot at the origin makes each deck a page of its own, and the deck's number doubles
  // as the page to open.
  BookParam param = BookParam::filling(at, pageSize, {Point{}}, deckNum);
  // Taken by value and moved in, so a caller that is done with its headers can hand them over
  // without a copy.
  param.page.optObj = std::move(headers);
  param.pageCarousel = dotsAt;
  return param;
}

}  // namespace pelloran
