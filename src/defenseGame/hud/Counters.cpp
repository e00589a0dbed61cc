/*
 * Builds the row of battle numbers once and afterwards redraws a single number only when its value
 * differs. Three small builders place the digits: they differ in the corner a number hangs from
 * and in whether it is given a maximum. The constructor keeps the four changing numbers as
 * Counters, each pairing the drawn digits with the value they show; luck is drawn and not kept,
 * since it stays fixed.
 */
#include "defenseGame/hud/Counters.h"

#include "gen/catalog/Color.h"
#include "questParam/QuestParam.h"

namespace pelloran {
namespace {

constexpr Point backAt{g::CW / 2, 40};
constexpr Point fightersAt{84, 23};
constexpr Point luckAt{116, 23};
constexpr Point enemiesAt{g::CW - 11, 23};
constexpr Point itemsAt{40, 42};
constexpr Point moneyAt{70, 42};

Imaber outOf(const Group& view, Point topRight, int value, int maxVal, Rgb colour) {
  return {view, value, {.at = topRight, .digits = &sheet::number_814, .color = colour, .maxVal = maxVal}};
}

Imaber plain(const Group& view, Point topLeft, int value, Rgb colour) {
  return {view, value, {.at = topLeft, .align = Align::left, .digits = &sheet::number_814, .color = colour}};
}

// The sign hangs by its top right corner from the number's top left, so it ends where the digits
// begin.
Imaber times(const Group& view, Point topLeft, int value, Rgb colour) {
  view.image(sheet::gen["multipliedBy_1010"], topLeft + Point{0, 6},
             {.size = Extent{8, 8}, .anchor = Anchor::topRight, .tint = colour});
  return plain(view, topLeft, value, colour);
}

}  // namespace

Counters::Counters(const Group& parent, const QuestParam& quest, int totalLuck) {
  const Group view = parent.group();
  view.setVisible(!quest.isPractice());
  view.image(sheet::world["back_game_56836"], backAt);

  const Rgb ink = quest.scenery.ink();
  const int enemies = quest.enemyCount();
  fighters_ = {outOf(view, fightersAt, 0, quest.allyLimit.value_or(0), ink)};
  times(view, luckAt, totalLuck, ink);
  // The second initialiser records that the enemy count is already drawn. Left at 0, a later
  // update to 0 would look unchanged and the old count would stay on screen.
  remainingEnemies_ = {outOf(view, enemiesAt, enemies, enemies, ink), enemies};
  items_ = {times(view, itemsAt, 0, Color::black)};
  money_ = {plain(view, moneyAt, 0, Color::black)};
}

void Counters::update(const Values& values) {
  fighters_.show(values.fighters);
  remainingEnemies_.show(values.remainingEnemies);
  items_.show(values.items);
  money_.show(values.money);
}

void Counters::Counter::show(std::int64_t value) {
  if (value != shown) number.update(value);
  shown = value;
}

}  // namespace pelloran
