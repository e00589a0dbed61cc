/*
 * Holds the equipment table as a constant array and answers questions from it. The lookups search
 * the rows by name: `itemAsset` goes through `findItemAsset` and turns a null into an exception.
 * The stat methods then work on the row found, adding its bonus to a fighter's stat and bounding
 * the sum. The array lasts for the whole run, so the pointers, references and spans given out here
 * stay valid and can be kept.
 */
#include "defenseGameParam/itemParam.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gen/catalog/g.h"

namespace pelloran {
namespace {

// Leaves a bonus empty, which is not the same as 0: the stat methods count it as 0, but a reader
// of the field can tell "no effect" from a number.
constexpr auto no = std::nullopt;

// clang-format off
constexpr ItemAsset types[] = {
// no.  type            rare  HP   power  speed  heavy  sell
  {1,   "ken",          2,    20,  no,    no,    false, 1800},
  {2,   "baran",        2,    30,  no,    no,    false, 2900},
  {3,   "gakutaikyo",   5,    200, 100,   no,    false, 98000},
  {4,   "kamabokoita",  3,    no,  50,    no,    false, 9200},
  {5,   "nikumanGami",  1,    10,  no,    no,    false, 680},
  {6,   "kominkanSlip", 3,    no,  no,    80,    false, 7800},
  {7,   "shiso",        1,    no,  10,    no,    false, 900},
  {8,   "syoshinsha",   2,    60,  -10,   -30,   false, 2920},
  {9,   "akaiHane",     5,    no,  no,    240,   false, 79900},
  {10,  "shamoji",      3,    no,  60,    no,    false, 11000},
  {11,  "gunte",        2,    no,  30,    no,    false, 3060},
  {12,  "hagaki",       1,    10,  10,    no,    false, 860},
  {13,  "haisuiko",     4,    160, no,    -40,   false, 19640},
  {14,  "hotate",       3,    40,  40,    no,    false, 12000},
  {15,  "hankoShita",   3,    50,  no,    no,    false, 7400},
  {16,  "hyottoko",     4,    50,  50,    50,    false, 28000},
  {17,  "karasuHane",   3,    no,  no,    50,    false, 6890},
  {18,  "syoruiIre",    2,    no,  no,    30,    false, 3000},
  {19,  "manaita",      4,    80,  no,    no,    false, 20000},
  {20,  "brief",        1,    40,  -40,   -40,   false, 940},
  {21,  "shinin",       3,    -20, -20,   100,   false, 5200},
  {22,  "shiori",       1,    5,   5,     5,     false, 800},
  {23,  "tissue",       2,    10,  10,    10,    false, 3100},
  {24,  "toiletFuta",   3,    70,  no,    no,    false, 8800},
  {25,  "tranks",       2,    50,  -20,   -20,   false, 2700},
  {26,  "uwabaki",      3,    no,  no,    60,    false, 8800},
  {27,  "yogurt",       1,    5,   5,     no,    false, 700},
  {28,  "kinpaku",      5,    1,   1,     1,     false, 150000},
  {29,  "sobaShita",    3,    50,  no,    no,    false, 5000},
  {30,  "konbu",        3,    30,  20,    20,    false, 12800},
  {31,  "muscat",       1,    no,  10,    no,    false, 400},
  {32,  "budo",         2,    no,  20,    no,    false, 2200},
  {33,  "maguro",       2,    no,  no,    30,    false, 2900},
  {34,  "samon",        2,    no,  no,    30,    false, 2900},
  {35,  "hone",         5,    no,  120,   no,    false, 84000},
  {36,  "namaniku",     3,    no,  50,    no,    false, 9000},
  {37,  "namanikuK",    2,    -50, 100,   -50,   false, 1500},
  {38,  "eraser",       3,    80,  no,    no,    false, 9800},
  {39,  "papri",        1,    10,  no,    no,    false, 300},
  {40,  "egg",          1,    20,  no,    no,    false, 500},
  {41,  "fork",         2,    no,  20,    no,    false, 1800},
  {42,  "koyadofu",     2,    40,  no,    no,    false, 5780},
  {43,  "ninjin",       2,    no,  20,    no,    false, 2000},
  {44,  "nabefuta",     4,    120, no,    no,    false, 22000},
  {45,  "mezashi",      3,    no,  no,    40,    false, 5000},
  {46,  "bunchin",      4,    no,  no,    no,    true,  30000},
};
// clang-format on

}  // namespace

// There is a floor but no ceiling. A bonus may be negative: `namanikuK` (-50) turns 120 into 70,
// or into the floor if that is higher.
int ItemAsset::maxHPWith(int maxHP) const {
  return std::max(maxHP + plusMaxHP.value_or(0), g::lowestAllyMaxHP);
}

// The floor also holds for an item without a power bonus, so the result can differ from `power`
// even then. With `syoshinsha` (-10), 45 becomes 35 unless the floor is higher.
int ItemAsset::powerWith(int power) const {
  return std::max(power + plusPower.value_or(0), g::lowestAllyPower);
}

// Unlike the other two stats, speed is bounded on both sides: `akaiHane` (+240) takes 100 to 340
// before the upper bound is applied. std::clamp needs the lowest speed to be no greater than the
// highest.
int ItemAsset::speedWith(int speed) const {
  return std::clamp(speed + plusSpeed.value_or(0), g::lowestAllySpeed, g::highestAllySpeed);
}

// A view of the array, not a copy. Rows are numbered without gaps, so the row at index i has
// `libNum` i + 1; keep that when adding one.
std::span<const ItemAsset> itemParam() { return types; }

// Compares whole names, case included, row by row.
const ItemAsset* findItemAsset(std::string_view itemType) {
  const auto found = std::ranges::find(types, itemType, &ItemAsset::itemType);
  // Searching an array yields a plain pointer, which can be returned as it is. The end pointer
  // must become null, since it points at no row.
  return found == std::end(types) ? nullptr : found;
}

const ItemAsset& itemAsset(std::string_view itemType) {
  if (const ItemAsset* asset = findItemAsset(itemType)) return *asset;
  // The view is copied into a std::string so that the message can be joined with +.
  throw std::out_of_range("no item type \"" + std::string(itemType) + '"');
}

}  // namespace pelloran
