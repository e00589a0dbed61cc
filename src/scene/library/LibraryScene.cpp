/*
 * Lists a whole collection, fighters or items, and leads from a cell to the page of its type. The
 * collection chosen at construction decides the band's colour, the cells, the count and which
 * overlay opens. Tapping a cell hands pop() two callbacks: one shows the page, the other records
 * the type as seen.
 */
#include "scene/library/LibraryScene.h"

#include "gen/catalog/Color.h"

namespace pelloran {
namespace {

constexpr Point listAt{0, 24};
constexpr Extent listSize{g::CW, 206};
constexpr double arrowY = 116;

}  // namespace

LibraryScene::LibraryScene(Services& services, Group view, rules::Collection collection)
    : Screen(services, view), collection_(collection), list_(audio(), view, {.arrowY = arrowY}) {
  band(listAt.y, listSize.height, collection == rules::Collection::chara ? Color::akani : Color::asamidori)
      .toBack();
  backButton(to::Chara{});
  list_.rebuild([&](ListPlace) {
    const auto cells = LibraryBookContent(view, cont(), collection, [this](const LibraryCell& cell) {
      pop(
          cell.view, [this, &cell] { open(cell); }, [this, &cell] { markSeen(cell); });
    });
    // The total is the number of cells built, so the count of collected types is set against the
    // same list that is shown.
    const int total = static_cast<int>(cells.size());
    return std::pair(cells,
                     LibraryBookParam(listAt, listSize, rules::collectedCount(cont(), collection), total));
  });
}

// Updates the stored state and the drawn cell together, so the new mark goes away without a
// rebuild of the list.
void LibraryScene::markSeen(const LibraryCell& cell) {
  rules::markSeen(cont(), collection_, cell.content.libNum);
  cell.newMark.remove();
}

// The two info types carry the same values, but their type selects which LibraryInfoOverlay
// constructor fits.
void LibraryScene::open(const LibraryCell& cell) {
  const int libNum = cell.content.libNum;
  const std::string type(cell.content.type);
  if (collection_ == rules::Collection::chara) {
    showOverlay(to::LibraryCharaInfo{libNum, type});
  } else {
    showOverlay(to::LibraryItemInfo{libNum, type});
  }
}

}  // namespace pelloran
