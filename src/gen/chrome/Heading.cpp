/*
 * One table of counters drives the band: the constructor makes an icon, a times sign and a number
 * from its entries, and `update` places and redraws a number from the same entry. The values come
 * from the live game through `get`. The numbers must exist before the first `updateAll`, so the
 * constructor calls it last.
 */
#include "gen/chrome/Heading.h"

#include <algorithm>

#include "gen/catalog/Color.h"
#include "gen/catalog/g.h"

namespace pelloran {
namespace {

using Kind = Heading::Kind;

constexpr Point backAt{g::CW / 2, 8};
constexpr Point pankuzuAt{6, 3};
constexpr double numberY = 3;
constexpr double glyphWidth = 8;
constexpr double bounceDistance = 20;
constexpr double bounceTime = 560;

struct Counter {
  Kind kind;
  double x;               // of the number's left edge
  double room;            // a longer number is squeezed into this width
  std::string_view icon;  // the money's is part of the band
};

// Keep these in the order of `Heading::Kind`: `update` uses the kind's value as the index here and
// in `numbers_`.
constexpr Counter counters[] = {
    {Kind::money, 300, 64},
    {Kind::totalGachaItem, 398, 32, "gachaItem_icon_1818"},
    {Kind::totalEvolutionItem, 464, 32, "evolutionItem_icon_1818"},
    {Kind::totalBonusTicketItem, 530, 32, "bonusTicketItem_icon_1818"},
};
// From a counter's number.
constexpr Point iconOffset{-21, 7};
constexpr Point timesOffset{-7, 10};

std::size_t indexOf(Kind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

Heading::Heading(const Group& parent, const Cont& cont) : cont_(cont), view_(parent.group()) {
  view_.image(sheet::scene["headingBack_57624"], backAt);
  for (const Counter& counter : counters) {
    const Point at{counter.x, numberY};
    // The money's entry names no icon, so it gets no times sign either.
    if (!counter.icon.empty()) {
      view_.image(sheet::itemIcon[counter.icon], at + iconOffset);
      view_.image(sheet::gen["multipliedBy_1010"], at + timesOffset, {.tint = Color::white});
    }
    numbers_[indexOf(counter.kind)] =
        Imaber(view_, get(counter.kind),
               {.at = at, .align = Align::left, .digits = &sheet::number_814, .color = Color::black});
  }
  updateAll();
  hide();
}

void Heading::setPankuzu(std::string_view frame) {
  // The old picture is taken away first, or both would be seen at once.
  pankuzu_.remove();
  pankuzu_ = view_.image(sheet::scene[frame], pankuzuAt, {.anchor = Anchor::topLeft});
}

void Heading::update(Kind kind, Motion motion) const {
  const Imaber& number = numbers_[indexOf(kind)];
  const Counter& counter = counters[indexOf(kind)];
  number.cancelTweens();
  // A bounce cut short leaves the number beside its place, so it is put back before anything else.
  number.setX(counter.x);
  number.update(get(kind));
  // This comes after the redraw because it counts the new digits. Eight glyphs of 8 just fill the
  // money's room of 64; ten would need 80 and are squeezed to 0.8. A shorter number is never
  // stretched.
  number.setXScale(std::min(1.0, counter.room / (glyphWidth * number.childCount())));
  if (motion == Motion::bounce) {
    number.from({.x = counter.x - bounceDistance, .time = bounceTime, .easing = Easing::outBounce});
  }
}

void Heading::updateAll(Motion motion) const {
  for (const Counter& counter : counters) update(counter.kind, motion);
}

std::int64_t Heading::get(Kind kind) const {
  switch (kind) {
    case Kind::totalGachaItem: return cont_.gachaItem;
    case Kind::totalEvolutionItem: return cont_.evolutionItem;
    case Kind::totalBonusTicketItem: return cont_.bonusTicketItem;
    default: return cont_.money;
  }
}

}  // namespace pelloran
