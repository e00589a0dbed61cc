// The card on which a list shows a fighter or an item, and the list of ten such cards to a page.
// A card is a snapshot: when the saved game changes, the list is built again.
#pragma once

#include "gen/catalog/Color.h"
#include "gen/navigation/SceneVariables.h"
#include "gen/save/SavedGame.h"
#include "gen/widget/Book.h"
#include "gen/widget/icons.h"

namespace pelloran {

// What a card stands for, and what the orders compare. A value that is absent counts as 0.
struct CardFacts {
  OrgId id;
  std::string_view type;
  UnixTime timestamp = 0;
  int maxHP = 0, power = 0, speed = 0, luck = 0;
  int price = 0;
};

// A name and an icon at the left; at the right, rows that share the card's height.
struct CardFace {
  struct Row {
    Frame plate;
    std::string value;
    double fs = 9;
    Rgb colour = Color::black;
  };

  Extent size;
  IconMaker icon = CharaIcon;
  std::string name;
  Rgb nameBack = Color::nameBackBlue;
  std::vector<Row> rows;
  // Item cards keep their worn mark and subject label in view over the cover and the check mark.
  bool isMarkedOverCover = false;
};

class Card;
using CardListener = std::function<void(Card&)>;

// Make it with `std::make_shared`.
class Card : public BookEntry, public CardFacts, public std::enable_shared_from_this<Card> {
 public:
  // The width of the name and the icon.
  static constexpr double leftWidth = 42;
  // Of the weight, the padlock and the decks' numbers.
  static constexpr double markSide = 12;

  // The card lives until `onTap` has returned, even if that rebuilds the list.
  Card(const Group& parent, CardFacts facts, CardFace face, CardListener onTap);

  // Where small marks go: the card's corner, and the left edge beneath the name.
  Point bottomLeft() const { return {-face_.size.width / 2, face_.size.height / 2}; }
  Point belowName() const;

  // Darkens a card that cannot be picked.
  void dim();
  // Dims it, and lays a label of the `gen` sheet across its icon.
  void markAsSubject(std::string_view label);
  // Where a mark goes that is drawn over the cover and the check mark, when the face asks for that.
  Group markLayer();
  bool isDimmed() const { return static_cast<bool>(blackRect_); }
  void setChecked(bool isChecked);

  void lazyView() override;
  void lazyRemove() override { texts_.removeChildren(); }

 private:
  bool isTall() const;
  Point iconAt() const;
  Point rowEnd(std::size_t row) const;

  void keepMarksOnTop() const;

  CardFace face_;
  Group texts_, overCover_;
  Node blackRect_, checkIcon_;
};

using Cards = BookEntries<Card>;

// The frame of a row's plate: `cardPlate("hp", {58, 12})`.
Frame cardPlate(std::string_view word, Extent size);

// An order of cards and its button. Larger values come first, types alphabetically, equals newest first.
enum class CardOrder { newest, type, maxHP, power, speed, luck, money, shirochidori };

struct CardListLayout {
  double height;  // of the list, which is as wide as the screen
  Extent card;
  std::vector<CardOrder> orders;  // in the sort button's order
  std::optional<double> stripX;   // the centre of the sort button's strip; absent: no button and no count
};

struct CardCount {
  int held;
  int limit;
};

// The settings of a list whose upper edge is at `top`.
BookParam cardBookParam(const CardListLayout& layout, double top, std::optional<CardCount> count,
                        ListPlace place);

}  // namespace pelloran
