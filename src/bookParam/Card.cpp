/*
 * Draws a card in two stages and works out the settings of the lists that hold such cards. The
 * constructor lays down the plate, icon and row plates, while the texts wait for lazyView and go
 * again with lazyRemove. Covers, labels and check marks are added on top later, and the optional
 * mark layer is brought back to the front after each of them. The settings come from one table of
 * orders, which supplies both the comparators and the pictures of the sort button.
 */
#include "bookParam/Card.h"

#include "gen/widget/ScreenCover.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

constexpr double cornerRadius = 2;
constexpr double tallHeight = 80;  // from here on the name is larger
constexpr double iconSide = 40;
constexpr double textInset = 2;
constexpr double dimAlpha = 0.5;
constexpr Point subjectLabelOffset{0, 11};

constexpr int columns = 5, rows = 2;
constexpr double wideCardGap = 4, narrowCardGap = 8, narrowCardWidth = 84;
// The short strip has no count, and carries the page dots in its place.
constexpr Extent longStrip{264, 24}, shortStrip{145, 24};
constexpr double shortStripMargin = 4, shortStripOverhang = 15;
constexpr Point dotsOnShortStrip{-66, -5};
constexpr double sortButtonWidth = 108;
constexpr Point countFromButton{-8, -9};
constexpr double dotsRoom = PageCarousel::dotSide + 2;

struct OrderRow {
  std::string_view button;
  // Stays null for newest and type, which compare no number.
  int CardFacts::*key = nullptr;
};

// By `CardOrder`.
constexpr OrderRow orderRows[] = {
    {"new"},
    {"type"},
    {"hp", &CardFacts::maxHP},
    {"power", &CardFacts::power},
    {"speed", &CardFacts::speed},
    {"luck", &CardFacts::luck},
    {"money", &CardFacts::price},
    {"shirochidori", &CardFacts::price},
};

// The enum's value is the index, so a new order needs its row at the same position in the table.
const OrderRow& rowOf(CardOrder order) { return orderRows[static_cast<std::size_t>(order)]; }

BookComparator comparatorOf(CardOrder order) {
  // The order's own key decides first, then the newer timestamp, then the id. With the power
  // order, 30 comes before 20 whatever their ages, and two cards of 30 are ranked by timestamp.
  return comparing<Card>([order, key = rowOf(order).key](const CardFacts& a, const CardFacts& b) {
    if (order == CardOrder::type && a.type != b.type) return a.type < b.type;
    if (key && a.*key != b.*key) return a.*key > b.*key;
    if (a.timestamp != b.timestamp) return a.timestamp > b.timestamp;
    // So that an order never depends on the one before. The shop's cards have neither age nor id.
    return a.id != b.id ? a.id < b.id : a.type > b.type;
  });
}

// Two rows, evenly spread over `height`.
std::vector<Point> slotsOf(Extent card, double height) {
  // One gap above, one between and one below the rows. For cards 60 high in 130, that is (130 -
  // 120) / 3 = 3.33, which puts the centres at 33.33 and 96.67.
  const double gap = (height - rows * card.height) / (rows + 1);
  // Centres lie 104 apart for cards 100 wide and 92 apart for cards 84 wide; the limit of 84
  // itself still counts as narrow.
  const Point step{card.width + (card.width > narrowCardWidth ? wideCardGap : narrowCardGap),
                   card.height + gap};
  return BookParam::grid({(g::CW - step.x * (columns - 1)) / 2, gap + card.height / 2}, step, columns, rows);
}

// The captions of the wide plates are words, those of the narrow ones and the prices a single sign.
double valueWidthOf(Frame plate) {
  constexpr double besideWord = 28, besideSign = 25;
  return plate.displaySize().width > Card::leftWidth ? besideWord : besideSign;
}

}  // namespace

Card::Card(const Group& parent, CardFacts facts, CardFace face, CardListener onTap)
    : BookEntry(parent.group()), CardFacts(std::move(facts)), face_(std::move(face)) {
  view.roundedRect({}, face_.size, cornerRadius, {.tint = Color::white})
      .onTap([this, onTap = std::move(onTap)](Point) {
        // The temporary shared pointer lasts to the end of this statement and so spans the whole
        // call. It needs a shared owner: without one, shared_from_this throws.
        onTap(*shared_from_this());
        return true;
      });
  face_.icon(view, type, iconAt(), true);
  view.image(sheet::gen[isTall() ? "rRect_name_4216" : "rRect_name_4212"], belowName(),
             {.anchor = Anchor::bottomLeft, .tint = face_.nameBack});
  for (std::size_t row = 0; row < face_.rows.size(); ++row)
    view.image(face_.rows[row].plate, rowEnd(row), {.anchor = Anchor::right});
  // Made empty after the plates, so that lazyRemove can clear the texts without touching the rest
  // of the card.
  texts_ = view.group();
}

bool Card::isTall() const { return face_.size.height >= tallHeight; }

Point Card::belowName() const {
  constexpr double tallName = 16, shortName = 12;
  // The origin is the card's centre and y grows downwards. A card of 100 by 60 gives (-50, 30 + 12
  // - 60) = (-50, -18), which is 12 beneath its upper edge at -30.
  return bottomLeft() + Point{0, (isTall() ? tallName : shortName) - face_.size.height};
}

Point Card::iconAt() const {
  constexpr double tallCardDrop = 5;
  return belowName() + Point{leftWidth / 2, iconSide / 2 + (isTall() ? tallCardDrop : 0)};
}

Point Card::rowEnd(std::size_t row) const {
  const auto heightOf = [this](std::size_t index) { return face_.rows[index].plate.displaySize().height; };
  double above = 0, all = 0;
  for (std::size_t index = 0; index < face_.rows.size(); ++index) {
    if (index < row) above += heightOf(index);
    all += heightOf(index);
  }
  // What the plates leave over is shared out above, between and below them. Five plates 12 high
  // fill a card of 60 exactly, so the gap is 0 and the row centres run from -24 to 24 in steps of
  // 12.
  const double gap = (face_.size.height - all) / static_cast<double>(face_.rows.size() + 1);
  return {face_.size.width / 2,
          -face_.size.height / 2 + gap * static_cast<double>(row + 1) + above + heightOf(row) / 2};
}

void Card::lazyView() {
  // Midway between the card's upper edge and the end of the name strip: -24 on a card 60 high.
  const Point nameAt{belowName().x + textInset, (belowName().y - face_.size.height / 2) / 2};
  squeezedText(texts_, face_.name, nameAt,
               {.size = isTall() ? 8.0 : 7.0, .bold = true, .colour = Color::black, .anchor = Anchor::left},
               leftWidth - 2 * textInset);
  for (std::size_t index = 0; index < face_.rows.size(); ++index) {
    const CardFace::Row& row = face_.rows[index];
    squeezedText(texts_, row.value, rowEnd(index) - Point{textInset, 0},
                 {.size = row.fs, .bold = true, .colour = row.colour, .anchor = Anchor::right},
                 valueWidthOf(row.plate));
  }
}

void Card::dim() {
  // A second call must not lay another cover, which would darken the card further. It does happen:
  // a list may dim a card that markAsSubject has dimmed already.
  if (blackRect_) return;
  blackRect_ = view.roundedRect({}, face_.size, cornerRadius, {.tint = pureBlack, .alpha = dimAlpha});
  keepMarksOnTop();
}

void Card::markAsSubject(std::string_view label) {
  dim();
  // Drawn after dim, so that the label lies over the cover.
  markLayer().image(sheet::gen[label], iconAt() + subjectLabelOffset);
}

Group Card::markLayer() {
  if (!face_.isMarkedOverCover) return view;
  // Created on first use, so a card whose marks are never asked for has no extra group.
  if (!overCover_) overCover_ = view.group();
  return overCover_;
}

void Card::setChecked(bool isChecked) {
  // The old icon goes first, so checking a card twice does not stack two.
  checkIcon_.remove();
  if (isChecked) checkIcon_ = view.image(sheet::gen["check_4040"], iconAt());
  keepMarksOnTop();
}

void Card::keepMarksOnTop() const {
  if (overCover_) overCover_.toFront();
}

Frame cardPlate(std::string_view word, Extent size) {
  // The size is part of the frame's name, with fractions cut off: "hp" at 58 by 12 becomes
  // "rRect_hp_5812".
  return sheet::gen["rRect_" + std::string(word) + "_" + std::to_string(static_cast<int>(size.width)) +
                    std::to_string(static_cast<int>(size.height))];
}

BookParam cardBookParam(const CardListLayout& layout, double top, std::optional<CardCount> count,
                        ListPlace place) {
  const bool isShortStrip = layout.stripX && !count;
  const Extent stripSize = isShortStrip ? shortStrip : longStrip;
  const double dotsTop = layout.height - (isShortStrip ? shortStripMargin : dotsRoom);
  // Counted from the list's upper edge: cards, then the strip if there is one, then the dots.
  // Without a strip its height goes to the cards.
  const double cardsEnd = dotsTop - (layout.stripX ? stripSize.height : 0);
  BookParam param =
      BookParam::filling({0, top}, {g::CW, layout.height}, slotsOf(layout.card, cardsEnd), place.page);
  param.moveTransition.time = g::bookMoveTransitionTime;
  param.sort = {.firstComparator = place.comparator};
  // Same sequence as the button's pictures below; the two have to match, or the button would show
  // one order and the list another.
  for (const CardOrder order : layout.orders) param.sort->comparator.push_back(comparatorOf(order));

  const Point stripAt{layout.stripX.value_or(g::CW / 2), cardsEnd + stripSize.height / 2};
  // Default place of the dots, beneath the strip's left end. A layout without a strip keeps it,
  // measured from the middle of the screen.
  param.pageCarousel = {stripAt.x - stripSize.width / 2, dotsTop + 1};
  if (!layout.stripX) return param;

  // Flush with the right end of the long strip: (264 - 108) / 2 = 78 from its centre. On the short
  // one it is 18.5 + 15 = 33.5, so the button sticks out by 15.
  const Point buttonAt =
      stripAt + Point{(stripSize.width - sortButtonWidth) / 2 + (isShortStrip ? shortStripOverhang : 0), 0};
  param.absoluteBack = {
      .path = isShortStrip ? "img/book_nombre/back_14524.png" : "img/book_nombre/back_26424.png",
      .at = stripAt};
  if (isShortStrip) param.pageCarousel = stripAt + dotsOnShortStrip;
  param.sort->btn = {.at = buttonAt};
  for (const CardOrder order : layout.orders)
    param.sort->btn->path.push_back("img/book_sortBtn/" + std::string(rowOf(order).button) + "_10828.png");
  if (count) {
    // Measured from the button's left edge, so the count moves along with the button.
    const Point countAt = buttonAt - Point{sortButtonWidth / 2, 0} + countFromButton;
    param.arrayNombre = {count->held, {.at = countAt, .color = Color::white, .maxVal = count->limit}};
  }
  return param;
}

}  // namespace pelloran
