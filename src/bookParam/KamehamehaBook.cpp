/*
 * Lays out one row of icons, one entry for each row of the attack table, and keeps a focus mark on
 * a chosen one. The content function opens the first `released` rows and draws a padlock on the
 * others. Entries follow the table's order, locked ones included, and `setFocus` relies on that to
 * get from a type to its icon by index.
 */
#include "bookParam/KamehamehaBook.h"

#include <string>

#include "gen/catalog/Color.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr Extent stripSize{g::CW, 44};
constexpr Point firstSlot{59, 22};
constexpr Point slotStep{50, 0};
constexpr double preBattleTop = 104;
constexpr double demonstrationFocusAlpha = 0.8;

BookEntries<> KamehamehaBookContent(const Group& parent, int released,
                                    const KamehamehaBook::TapListener& onTap) {
  BookEntries<> entries;
  for (const KamehamehaTypeRow& row : kamehamehaTypeParam()) {
    const Group icon = parent.group();
    // The count of entries made so far is this row's index: with `released` at 3, rows 0, 1 and 2
    // open and row 3 is the first locked one.
    if (std::ssize(entries) < released) {
      // The handler copies the listener but refers to the table's row, so the table must outlive
      // the icons.
      icon.image(sheet::kamehamehaIcon[std::string(row.type) + "_4040"]).onTap([&row, onTap](Point) {
        onTap(row);
        return true;
      });
    } else {
      // A locked slot keeps the rounded tile of every other locked icon, not a bare square.
      icon.image(sheet::gen["iconBack_4040"], {}, {.tint = Color::white});
      icon.image(sheet::lockIcon["lock_close_4040"]);
    }
    entries.push_back(std::make_shared<BookEntry>(icon));
  }
  return entries;
}

BookParam KamehamehaBookParam(KamehamehaBook::Mode mode) {
  // In the demonstration the strip's top is 44 above the screen's bottom, so it ends exactly at
  // the edge.
  const double top = mode == KamehamehaBook::Mode::modKamehameha ? g::CH - stripSize.height : preBattleTop;
  const int count = static_cast<int>(kamehamehaTypeParam().size());
  return BookParam::filling({0, top}, stripSize, BookParam::grid(firstSlot, slotStep, count, 1));
}

}  // namespace

KamehamehaBook::KamehamehaBook(Audio& audio, const Group& parent, int releaseKamehameha, Mode mode,
                               const TapListener& onTap)
    : book_(audio, parent, KamehamehaBookContent(parent, releaseKamehameha, onTap),
            KamehamehaBookParam(mode)),
      focusAlpha_(mode == Mode::modKamehameha ? demonstrationFocusAlpha : 1) {}

Group KamehamehaBook::setFocus(std::string_view kamehamehaType) {
  const auto rows = kamehamehaTypeParam();
  Group icon;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].type == kamehamehaType) icon = book_.entries()[i]->view;
  }
  focus_ = icon.image(sheet::gen["focus_4040"], {}, {.alpha = focusAlpha_});
  return icon;
}

}  // namespace pelloran
