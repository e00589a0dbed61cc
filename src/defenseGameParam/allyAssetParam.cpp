/*
 * Keeps every fighter type in one compile-time table and answers searches in it. The references
 * and pointers given out by the lookups lead into that table, so they stay valid for the whole run
 * and nobody has to free them. Evolution lines are not linked row to row: each member names the
 * line's first form and its own number, and baseForm and nextForm find their way by these two. The
 * stat floors are checked while compiling, so a row that breaks them stops the build.
 */
#include "defenseGameParam/allyAssetParam.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "gen/catalog/g.h"

namespace pelloran {
namespace {

// Marks an empty cell in any optional column, since nullopt converts to each of their types. What
// an empty cell means depends on the row: "zb_konbi" has neither HP nor growth and counts as a
// bomb, while "kappamaki2" has no HP but does have growth, and its starting stats are those of its
// base form. That is why isBomb tests growth and not HP. The rows stop before the colour, which
// takes its default.
constexpr auto no = std::nullopt;
using enum Sex;

// clang-format off
constexpr AllyAsset types[] = {
// no.  type            rare  sex   buy  sell   HP   power  speed  growth        blow  heavy  evolution
  {1,   "itotoshi",     5,    boy,  40,  40000, 30,  30,    30,    {{1, 2, 2}},  no,   false, {{"itotoshi", 1, 2}}},
  {2,   "paseriChan",   2,    boy,  5,   8800,  40,  30,    30,    {{1, 2, 2}},  no,   false, no},
  {3,   "zb_konbi",     1,    boy,  2,   880,   no,  980,   320,   no,           80,   false, no},
  {4,   "sunokong",     4,    boy,  10,  29800, 100, 50,    30,    {{3, 4, 1}},  180,  true,  no},
  {5,   "signpole",     3,    girl, 8,   13020, 60,  30,    40,    {{4, 2, 2}},  120,  false, no},
  {6,   "korokoro",     2,    boy,  3,   3980,  40,  30,    30,    {{1, 3, 1}},  no,   false, no},
  {7,   "gesoku",       2,    girl, 3,   4000,  200, no,    30,    {{4, no, 3}}, no,   false, no},
  {8,   "kappamaki2",   3,    no,   no,  13010, no,  no,    no,    {{4, 3, 3}},  100,  false, {{"kappamaki", 2, 2}}},
  {9,   "kappamaki",    3,    boy,  6,   4500,  60,  30,    60,    {{4, 3, 3}},  no,   false, {{"kappamaki", 1, 2}}},
  {10,  "pegsilAct3",   3,    no,   no,  18200, no,  no,    no,    {{2, 2, 3}},  no,   false, {{"pegsil", 3, 3}}},
  {11,  "pegsilAct2",   3,    no,   no,  5100,  no,  no,    no,    {{2, 2, 3}},  no,   false, {{"pegsil", 2, 3}}},
  {12,  "pegsil",       3,    boy,  12,  2940,  40,  30,    30,    {{2, 2, 3}},  no,   false, {{"pegsil", 1, 3}}},
  {13,  "shaganshi2",   4,    no,   no,  28030, no,  no,    no,    {{1, 3, 1}},  no,   false, {{"shaganshi", 2, 2}}},
  {14,  "shaganshi",    4,    boy,  12,  9060,  40,  30,    40,    {{1, 3, 1}},  no,   false, {{"shaganshi", 1, 2}}},
  {15,  "tokin",        3,    no,   no,  4950,  no,  no,    no,    {{3, 2, 1}},  60,   false, {{"fu", 2, 2}}},
  {16,  "fu",           3,    boy,  7,   2550,  30,  30,    120,   {{3, 2, 1}},  no,   false, {{"fu", 1, 2}}},
  {17,  "zb_kyosha",    1,    boy,  2,   890,   no,  980,   300,   no,           100,  false, no},
  {18,  "zb_hijo",      1,    boy,  2,   810,   no,  1940,  200,   no,           280,  false, no},
  {19,  "zb_syoyutai",  1,    boy,  2,   990,   no,  1080,  160,   no,           200,  false, no},
  {20,  "zb_syoyubuta", 1,    boy,  2,   900,   no,  1260,  160,   no,           200,  false, no},
  {21,  "itotoshiG",    5,    no,   no,  88000, no,  no,    no,    {{1, 2, 2}},  no,   false, {{"itotoshi", 2, 2}}},
  {22,  "hato",         2,    boy,  3,   2900,  60,  40,    30,    {{3, 2, 3}},  no,   false, no},
  {23,  "yobirin",      2,    boy,  3,   2980,  30,  30,    120,   {{3, 1, 4}},  no,   false, no},
  {24,  "mintJoo",      5,    no,   no,  91200, no,  no,    no,    {{1, 2, 1}},  no,   false, {{"mintHime", 2, 2}}},
  {25,  "mintHime",     5,    girl, 38,  32000, 40,  30,    30,    {{1, 2, 1}},  no,   false, {{"mintHime", 1, 2}}},
  {26,  "kokubankeshi", 3,    boy,  5,   3000,  40,  30,    30,    {{2, 2, 1}},  20,   false, no},
  {27,  "shingoki",     4,    boy,  10,  29000, 40,  30,    30,    {{2, 2, 2}},  no,   false, no},
  {28,  "teiso",        3,    boy,  5,   5010,  180, no,    40,    {{4, no, 1}}, no,   true,  no},
  {29,  "minato",       3,    boy,  5,   5020,  160, no,    30,    {{4, no, 1}}, no,   true,  no},
  {30,  "suppon",       2,    boy,  3,   1840,  30,  30,    30,    {{3, 2, 3}},  no,   false, no},
  {31,  "supponHofu",   2,    boy,  3,   2080,  30,  30,    30,    {{2, 3, 1}},  no,   false, no},
  {32,  "iceSp",        2,    boy,  5,   3160,  30,  30,    30,    {{1, 3, 2}},  no,   false, no},
  {33,  "pinkTsuke",    3,    girl, 4,   3020,  40,  30,    40,    {{3, 2, 2}},  no,   false, no},
  {34,  "curry",        3,    boy,  5,   5860,  30,  30,    30,    {{2, 2, 2}},  no,   false, no},
  {35,  "ebishippo",    5,    boy,  38,  32800, 80,  30,    70,    {{4, 1, 2}},  100,  false, {{"ebishippo", 1, 2}}},
  {36,  "ebishippo2",   5,    no,   no,  83200, no,  no,    no,    {{4, 1, 2}},  100,  false, {{"ebishippo", 2, 2}}},
  {37,  "hakkaame",     5,    boy,  38,  32000, 80,  30,    80,    {{1, 2, 1}},  no,   false, {{"hakkaame", 1, 2}}},
  {38,  "hakkaame2",    5,    no,   no,  82000, no,  no,    no,    {{1, 2, 1}},  no,   false, {{"hakkaame", 2, 2}}},
  {39,  "mitsuba",      3,    boy,  4,   2560,  30,  30,    60,    {{4, 4, 1}},  no,   false, {{"mitsuba", 1, 2}}},
  {40,  "mitsubaArm",   3,    no,   no,  5400,  no,  no,    no,    {{4, 4, 1}},  no,   true,  {{"mitsuba", 2, 2}}},
  {41,  "Qbtn",         2,    boy,  3,   1920,  30,  40,    30,    {{1, 3, 3}},  no,   false, no},
  {42,  "sankaku",      3,    boy,  5,   4040,  60,  30,    30,    {{3, 1, 2}},  no,   false, no},
  {43,  "shake",        5,    boy,  40,  33000, 60,  30,    50,    {{1, 2, 1}},  no,   false, {{"shake", 1, 2}}},
  {44,  "shake2",       5,    no,   no,  94000, no,  no,    no,    {{1, 2, 1}},  no,   false, {{"shake", 2, 2}}},
  {45,  "rakkyo",       3,    boy,  5,   3400,  30,  30,    30,    {{3, 3, 2}},  no,   false, {{"rakkyo", 1, 2}}},
  {46,  "doorNob",      3,    boy,  5,   3200,  40,  30,    60,    {{3, 1, 3}},  no,   false, {{"doorNob", 1, 2}}},
  {47,  "rakkyoMan",    3,    no,   no,  6600,  no,  no,    no,    {{3, 3, 2}},  100,  false, {{"rakkyo", 2, 2}}},
  {48,  "doorNobG",     3,    no,   no,  6400,  no,  no,    no,    {{3, 1, 3}},  90,   false, {{"doorNob", 2, 2}}},
  {49,  "deckKame",     2,    boy,  3,   3300,  80,  30,    30,    {{3, 2, 1}},  no,   true,  no},
  {50,  "tsukeishi",    2,    boy,  3,   3000,  100, no,    30,    {{4, no, 1}}, no,   true,  no},
  {51,  "tsukeishiF",   2,    boy,  4,   3280,  90,  no,    30,    {{4, no, 1}}, no,   true,  no},
  {52,  "suzume",       4,    girl, 10,  21000, 30,  40,    40,    {{1, 2, 4}},  no,   false, no},
  {53,  "pinkDen",      3,    boy,  5,   4800,  50,  30,    30,    {{3, 2, 2}},  120,  false, no},
};
// clang-format on

constexpr bool isAtLeast(std::optional<int> stat, int floor) { return !stat || *stat >= floor; }

// Training counts its prices from these floors.
static_assert(std::ranges::all_of(types, [](auto& v) { return isAtLeast(v.maxHP, g::lowestAllyDefMaxHP); }),
              "v.maxHP < lowestAllyDefMaxHP");
// An empty power passes, which lets through walls such as "gesoku" as well as evolved forms. For
// an evolved form the check that counts is the one on its first form's row, where the starting
// power stands.
static_assert(std::ranges::all_of(types, [](auto& v) { return isAtLeast(v.power, g::lowestAllyDefPower); }),
              "v.power < lowestAllyDefPower");
// The evolved forms are the only rows without a speed; walls and bombs are held to the floor like
// the rest.
static_assert(std::ranges::all_of(types, [](auto& v) { return isAtLeast(v.speed, g::lowestAllySpeed); }),
              "v.speed < lowestDefSpeed");

}  // namespace

// One step is enough, because each member of a line names the first form directly: "tokin" gives
// "fu", and "fu" names itself and gets its own row. A new line must therefore carry the exact type
// name of an existing row, or this throws. A type without a line returns itself, so that reference
// lives only as long as the object it was called on.
const AllyAsset& AllyAsset::baseForm() const { return evolution ? allyAsset(evolution->charaType) : *this; }

// Looks for the row of the same line whose number is one higher. From "pegsil", number 1, it finds
// "pegsilAct2", number 2, and from there "pegsilAct3", number 3; no row has number 4, so the next
// call gives null. The end of a line is known by this failed search and not from `total`, so the
// numbers within a line must run without gaps.
const AllyAsset* AllyAsset::nextForm() const {
  if (!evolution) return nullptr;
  // The whole table is searched because the forms of a line may stand anywhere: "itotoshiG" is
  // twenty rows below "itotoshi", and the later forms of "pegsil" come before it.
  const auto next = std::ranges::find_if(types, [this](const AllyAsset& other) {
    // The test for an evolution must come first, since many rows have none and reading through an
    // empty optional is undefined.
    return other.evolution && other.evolution->charaType == evolution->charaType &&
           other.evolution->num == evolution->num + 1;
  });
  // Searching a plain array yields a pointer to the row, so the result can be returned as it is
  // once the end has been turned into null.
  return next == std::end(types) ? nullptr : next;
}

// A view of the table itself, with nothing copied. The rows stand in the order of their numbers,
// so index 20 holds number 21; a row inserted out of turn would break that order for whoever walks
// the list.
std::span<const AllyAsset> allyAssetParam() { return types; }

const AllyAsset* findAllyAsset(std::string_view charaType) {
  // Compares whole names, with case, from the top of the table down. Should two rows share a name,
  // the first would hide the second, so names must be unique.
  const auto found = std::ranges::find(types, charaType, &AllyAsset::charaType);
  return found == std::end(types) ? nullptr : found;
}

// Meant for names that have to exist, such as the first form of a line, so the caller gets a
// reference and has no null to test. Where a name may be unknown, findAllyAsset answers without an
// exception.
const AllyAsset& allyAsset(std::string_view charaType) {
  if (const AllyAsset* asset = findAllyAsset(charaType)) return *asset;
  // The name is copied into a string because a literal and a string_view cannot be joined with a
  // plus. The message then owns its text and does not depend on the caller's.
  throw std::out_of_range("no fighter type \"" + std::string(charaType) + '"');
}

}  // namespace pelloran
