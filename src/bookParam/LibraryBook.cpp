/*
 * Draws a collection as numbered cells and describes the pages that hold them. Each cell draws
 * itself from its `CollectionCell`, whose mark decides between the real icon and a padlock, and
 * whether a "new" picture is added. The content function then gives a tap handler to the marked
 * cells alone. The page layout leaves a gap in its last row, where the counter of collected types
 * goes.
 */
#include "bookParam/LibraryBook.h"

#include "gen/catalog/Color.h"
#include "gen/widget/icons.h"

namespace pelloran {
namespace {

// Within a cell.
constexpr Extent cellSize{50, 40};
constexpr double cornerRadius = 2;
constexpr Point iconAt{5, 0};
constexpr double padlockAlpha = 0.4;  // so that what has been found stands out
constexpr Point newMarkAt{15, 10};
// Shapes lie around their centres: the badge's left edge is at -14.5 - 9.5 = -24 and its top at
// -14 - 5 = -19, one unit inside the cell's -25 and -20.
constexpr Point badgeAt{-14.5, -14};
constexpr Extent badgeSize{19, 10};

// Within the list. The counter takes the first places of the last row.
constexpr Point firstSlot{76, 29}, slotStep{52, 42};
constexpr int columns = 9, rows = 4, counterPlaces = 2;
constexpr Point counterAt{97, 155};
constexpr Point countAt{145, 153};
constexpr Point dotsAt{87, 181};

}  // namespace

LibraryCell::LibraryCell(const Group& parent, rules::Collection collection,
                         const rules::CollectionCell& content)
    : BookEntry(parent.group()), content(content) {
  view.roundedRect({}, cellSize, cornerRadius, {.tint = Color::white});
  const auto icon = collection == rules::Collection::chara ? CharaIcon : ItemIcon;
  icon(view, content.mark ? content.type : lockedIcon, iconAt, true)
      .setAlpha(content.mark ? 1 : padlockAlpha);
  if (content.mark == LibraryMark::isNew) newMark = view.image(sheet::gen["new_2020"], newMarkAt);
  view.roundedRect(badgeAt, badgeSize, cornerRadius, {.tint = Color::tenshoku});
  view.text(libNumText(content.libNum), badgeAt, {.size = 8, .colour = Color::black});
}

BookEntries<LibraryCell> LibraryBookContent(const Group& parent, const Cont& cont,
                                            rules::Collection collection,
                                            const std::function<void(LibraryCell&)>& onTap) {
  BookEntries<LibraryCell> cells;
  for (const rules::CollectionCell& content : rules::cellsOf(cont, collection)) {
    LibraryCell& cell = *cells.emplace_back(std::make_shared<LibraryCell>(parent, collection, content));
    if (!content.mark) continue;
    // The handler may keep a reference to the cell because the list holds shared pointers: as it
    // grows, the pointers move and the cells stay put.
    cell.view.onTap([onTap, &cell](Point) {
      onTap(cell);
      return true;
    });
  }
  return cells;
}

BookParam LibraryBookParam(Point at, Extent size, int collected, int total) {
  std::vector<Point> slots = BookParam::grid(firstSlot, slotStep, columns, rows);
  // Relies on the grid running row by row. Of 9 x 4 = 36 slots the last row starts at index 27, so
  // 27 and 28 go and a page holds 34 cells.
  const auto lastRow = slots.end() - columns;
  slots.erase(lastRow, lastRow + counterPlaces);

  BookParam param = BookParam::filling(at, size, std::move(slots));
  param.absoluteBack = {.path = "img/book_nombre/back_11240.png", .at = counterAt};
  param.arrayNombre = {.val = collected, .style = {.at = countAt, .color = Color::white, .maxVal = total}};
  param.pageCarousel = dotsAt;
  return param;
}

std::string libNumText(int libNum) {
  // The number must fit in three characters, as the difference below is unsigned. For 42 it is 3 -
  // 2 = 1, which gives "042".
  constexpr std::size_t width = 3;
  const std::string digits = std::to_string(libNum);
  return std::string(width - digits.size(), '0') + digits;
}

}  // namespace pelloran
