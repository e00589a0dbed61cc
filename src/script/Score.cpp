/*
 * Draws the plate and then the number over it; the count is read once, so a later battle needs a
 * new plate.
 */
#include "script/Score.h"

#include "gen/catalog/Color.h"
#include "gen/save/SavedGame.h"
#include "gen/widget/Imaber.h"

namespace pelloran {

Group Score(const Group& parent, Point at, const Cont& cont) {
  const Group score = parent.group(at);
  score.image(sheet::scene["back_score_19124"], {}, {.anchor = Anchor::topLeft});
  Imaber(score, cont.winLose.battles(), {.at = {181, 3}, .color = Color::black});
  return score;
}

}  // namespace pelloran
