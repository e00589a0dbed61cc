/*
 * Sets the icon, the sign and the number side by side in one group; the number is left-aligned at
 * 28, so more digits grow to the right and move nothing.
 */
#include "script/TotalLuck.h"

#include "gen/widget/Imaber.h"

namespace pelloran {

Group TotalLuck(const Group& parent, int luck, Point at, Rgb colour) {
  Group badge = parent.group(at);
  badge.image(sheet::world["luckIconInGame"], {}, {.size = Extent{18, 18}, .anchor = Anchor::topLeft});
  badge.image(sheet::gen["multipliedBy_1010"], {18, 17}, {.anchor = Anchor::bottomLeft, .tint = colour});
  Imaber(badge, luck, {.at = {28, 0}, .align = Align::left, .color = colour});
  return badge;
}

}  // namespace pelloran
