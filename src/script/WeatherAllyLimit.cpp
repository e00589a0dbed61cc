/*
 * Draws the strip once from the quest's data, in a group whose origin is the top right corner,
 * which is why the columns have negative x. The weather picks a frame; the four figures share one
 * helper and one height.
 */
#include "script/WeatherAllyLimit.h"

#include "charaBoneParam/cast.h"
#include "gen/catalog/Color.h"
#include "gen/widget/Imaber.h"
#include "questParam/QuestParam.h"

namespace pelloran {
namespace {

constexpr Point backAt{-2, -2};
constexpr double valueTop = 16;
// The right edge of each column.
constexpr double feeX = -189, moneyX = -124, limitX = -63, countX = -29, weatherX = -5;

// No situation means sunny. Whatever is set and is not rain gets the snow frame, so a further
// `Situation` would need its own case here.
std::string_view weatherFrame(std::optional<Situation> situation) {
  if (!situation) return "weather_sunny_1818";
  return situation == Situation::rain ? "weather_rain_1818" : "weather_snow_1818";
}

// As the waves are written: before the rare-enemy swap and the battle's own bonuses.
int enemyMoney(const QuestParam& quest) {
  int money = 0;
  for (const Wave& wave : quest.wave) {
    // A type counts once for each time it appears, and one without money adds 0: two enemies worth
    // 10 and one without give 20.
    for (std::string_view charaType : wave) money += getCharaTypeParam(charaType).money.value_or(0);
  }
  return money;
}

}  // namespace

Group WeatherAllyLimit(const Group& parent, const QuestParam& quest, Point topRight) {
  Group strip = parent.group(topRight);
  strip.image(sheet::scene["back_quest_detail_25639"], backAt, {.anchor = Anchor::topRight});
  strip.image(sheet::scene[weatherFrame(quest.situation)], {weatherX, valueTop},
              {.anchor = Anchor::topRight, .tint = Color::black});
  const auto number = [&](int value, double x) {
    Imaber(strip, value, {.at = {x, valueTop}, .color = Color::black});
  };
  number(quest.questMoney, feeX);
  number(enemyMoney(quest), moneyX);
  // A quest without a limit shows the full deck size, the same fallback that `checkChallenge`
  // applies.
  number(quest.allyLimit.value_or(g::charaDeckTotal), limitX);
  number(quest.enemyCount(), countX);
  return strip;
}

}  // namespace pelloran
