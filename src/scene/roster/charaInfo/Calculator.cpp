/*
 * Draws a number with a pair of arrows per column, and changes it as they are released. The value
 * lives in param_; a release changes it there, redraws the digits from it and then tells the
 * owner.
 */
#include "scene/roster/charaInfo/Calculator.h"

#include <algorithm>

#include "gen/catalog/Color.h"
#include "platform/widget/Button.h"

namespace pelloran {
namespace {

constexpr Extent column{24, 48};
constexpr double arrowDistance = 40;

}  // namespace

// param_ is declared before view_, so it is already filled when view_ reads its place from it.
Calculator::Calculator(Sounds& sounds, const Group& parent, Param param)
    : param_(std::move(param)), view_(parent.group(param_.at)) {
  const double right = column.width * param_.columns / 2;
  digits_ = Imaber(view_, get(),
                   {.at = {right, -column.height / 2}, .digits = &sheet::number_2448, .color = Color::black});
  // Columns run from the right. With five of them right is 60: the units sit at x = 48 with a step
  // of 1, the last column at -48 with 10000.
  for (int place = 0, step = 1; place < param_.columns; ++place, step *= 10) {
    const double x = right - column.width * (place + 0.5);
    addArrow(sounds, x, step);
    addArrow(sounds, x, -step);
  }
}

void Calculator::addArrow(Sounds& sounds, double x, int step) {
  const Button arrow(view_, {.defaultFace = sheet::gen["calc_arrow_def_2432"],
                             .overFace = sheet::gen["calc_arrow_over_2432"],
                             .at = {x, step > 0 ? -arrowDistance : arrowDistance},
                             .onPress = [&sounds] { sounds.click(); },
                             .onRelease =
                                 [this, step] {
                                   // The whole number moves, not one digit: 9 and a step of 1
                                   // carry to 10, and 30 less 100 stops at a lowest of 0.
                                   param_.value = std::clamp(get() + step, param_.lowest, param_.highest);
                                   digits_.update(get());
                                   if (param_.onUpdate) param_.onUpdate();
                                 }});
  if (step < 0) arrow.setRotation(180);
}

}  // namespace pelloran
