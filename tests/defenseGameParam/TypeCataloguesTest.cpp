/*
 * Walks through the whole catalogues of fighters and items and checks the rules their entries
 * share: gapless numbers, texts short enough for their boxes, and evolution lines whose forms
 * agree with their base.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"

namespace pelloran {
namespace {

auto characters(std::string_view utf8) {
  // Bytes of the form 10xxxxxx continue a character in UTF-8, so leaving them out counts
  // characters: one of three bytes counts once.
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

TEST(TypeCatalogues, AreNumberedWithoutGapsAndTheirTextsFitTheirBoxes) {
  const auto check = [](const auto& types) {
    int libNum = 0;
    for (const auto& type : types) {
      const TypeText& text = type.text();
      SCOPED_TRACE(text.type);
      EXPECT_EQ(type.libNum, ++libNum);
      EXPECT_LE(characters(text.shortName()), 6);
      // A line may lose a character to the rule against leading punctuation.
      EXPECT_LE(characters(text.desc), 12 * 8);
    }
  };
  check(allyAssetParam());
  check(itemParam());
}

TEST(TypeCatalogues, EveryEvolutionLineRunsToItsEndAndKeepsItsRarityAndGrades) {
  for (const AllyAsset& type : allyAssetParam()) {
    SCOPED_TRACE(type.charaType);
    const AllyAsset& base = type.baseForm();
    EXPECT_TRUE(base.sex && base.buyShirochidori && base.speed && !base.isEvolved());
    if (!type.evolution) continue;
    // Form 2 of 3 must have a next form, and form 3 of 3 must not.
    EXPECT_EQ(type.nextForm() != nullptr, type.evolution->num < base.evolution->total);
    EXPECT_EQ(type.rarity, base.rarity);
    const auto grades = [](const Growth& of) { return std::tuple(of.maxHP, of.power, of.speed); };
    EXPECT_EQ(grades(type.growth.value()), grades(base.growth.value()));
  }
}

}  // namespace
}  // namespace pelloran
