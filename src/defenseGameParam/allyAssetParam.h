// The types of fighter a player can own: their prices, starting stats and evolution lines. A type's
// figure and attacks are in charaBoneParam, under the same name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "gen/catalog/typeTexts.h"
#include "platform/Geometry.h"

namespace pelloran {

// Chooses the list that a new fighter's name is drawn from.
enum class Sex { boy, girl };

// Grades from 1 to 4: the higher, the cheaper the stat is to train.
struct Growth {
  int maxHP;
  std::optional<int> power;  // a wall has none
  int speed;
};

// A type's place in its evolution line.
struct Evolution {
  std::string_view charaType;  // the line's first form
  int num;                     // from 1
  int total;
};

struct AllyAsset {
  int libNum;  // its cell in the collection, from 1
  std::string_view charaType;
  int rarity;  // 1 to 5
  // An evolved form has no sex, price or starting stats of its own: see `baseForm`.
  std::optional<Sex> sex;
  std::optional<int> buyShirochidori;
  int sellMoney;
  std::optional<int> maxHP;      // a bomb has none
  std::optional<int> power;      // a wall has none
  std::optional<int> speed;      // hundredths of a unit per frame
  std::optional<Growth> growth;  // a bomb has none
  std::optional<int> blowPower;  // the knock-back of its shots
  bool isHeavy;                  // is never knocked back
  std::optional<Evolution> evolution;
  Rgb color = {};

  const TypeText& text() const { return str::chara(charaType); }
  bool isBomb() const { return !growth; }
  bool isEvolved() const { return evolution && evolution->num > 1; }
  // The first form of its line, or itself when it has no line.
  const AllyAsset& baseForm() const;
  // Null when it cannot evolve, or cannot any further.
  const AllyAsset* nextForm() const;
};

// Every type, in collection order.
std::span<const AllyAsset> allyAssetParam();
// For an unknown type the first gives null, and the second throws std::out_of_range.
const AllyAsset* findAllyAsset(std::string_view charaType);
const AllyAsset& allyAsset(std::string_view charaType);

}  // namespace pelloran
