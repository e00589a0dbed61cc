/*
 * Holds the texts and prices of the attacks in a static table, so the returned span stays valid.
 * Each `type` must also exist in the table behind `kamehameha`, which throws for an unknown one.
 */
#include "kamehamehaParam/kamehamehaTypeParam.h"

#include "gen/catalog/str.h"

namespace pelloran {

std::span<const KamehamehaTypeRow> kamehamehaTypeParam() {
  // Order matters: the 100 on "010_bomb" pays for "020_boxer", so moving a row changes what the
  // prices buy.
  static constexpr KamehamehaTypeRow rows[] = {
      {.type = "010_bomb", .viewName = str::tanpopo::bomb, .desc = str::bomb_desc, .money = 100},
      {.type = "020_boxer", .viewName = str::tanpopo::boxer, .money = 1'000},
      {.type = "030_bakugekiki", .viewName = str::tanpopo::bakugekiki, .money = 3'000},
      {.type = "040_bazooka", .viewName = str::tanpopo::bazooka, .money = 10'000},
      {.type = "050_UFO", .viewName = str::tanpopo::UFO, .money = 30'000},
      {.type = "060_tank", .viewName = str::tanpopo::tank, .money = 50'000},
      {.type = "070_magician", .viewName = str::tanpopo::magician, .money = 100'000},
      {.type = "080_bazTank", .viewName = str::tanpopo::bazTank, .money = 200'000},
      {.type = "090_boxer2", .viewName = str::tanpopo::boxer2, .money = 300'000},
      {.type = "100_bakugekiki2", .viewName = str::tanpopo::bakugekiki2},
  };
  return rows;
}

}  // namespace pelloran
