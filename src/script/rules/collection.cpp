/*
 * Lays the saved marks, kept by number, over cells built from the fixed tables of types, and
 * counts or updates those marks.
 */
#include "script/rules/collection.h"

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"

namespace pelloran::rules {
namespace {

// A template over cont, so that a const save gives const marks.
auto& marksOf(auto& cont, Collection collection) {
  return collection == Collection::chara ? cont.library.chara : cont.library.item;
}

}  // namespace

std::vector<CollectionCell> cellsOf(const Cont& cont, Collection collection) {
  std::vector<CollectionCell> cells;
  if (collection == Collection::chara) {
    for (const AllyAsset& type : allyAssetParam()) cells.push_back({type.libNum, type.charaType});
  } else {
    for (const ItemAsset& type : itemParam()) cells.push_back({type.libNum, type.itemType});
  }
  // Needs tables numbered from 1 without gaps, in order: mark 3 goes to cells[2].
  for (const auto& [libNum, mark] : marksOf(cont, collection)) cells.at(libNum - 1).mark = mark;
  return cells;
}

int collectedCount(const Cont& cont, Collection collection) {
  return static_cast<int>(marksOf(cont, collection).size());
}

void markSeen(Cont& cont, Collection collection, int libNum) {
  LibraryMarks& marks = marksOf(cont, collection);
  // Without this check, operator[] would add a mark and so unlock the cell.
  if (marks.contains(libNum)) marks[libNum] = LibraryMark::seen;
}

}  // namespace pelloran::rules
