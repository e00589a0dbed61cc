/*
 * Builds one icon for each cell and hangs the plate and the value on that icon, so each cell stays
 * together.
 */
#include "script/pickStrip.h"

#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr double cellStep = 42;
constexpr Point plateAt{0, 15};
constexpr Point valueAt{19, 15};
constexpr double valueWidth = 25;
constexpr TextStyle valueStyle{.size = 9, .bold = true, .colour = Color::black, .anchor = Anchor::right};

}  // namespace

Group pickStrip(const Group& parent, Point firstAt, std::span<const PickCell> cells) {
  Group strip = parent.group(firstAt);
  for (const PickCell& cell : cells) {
    // The children already in the strip give the place: 0, 42, 84 and so on. This holds only while
    // each `IconMaker` adds exactly one child to the strip.
    const Group icon = cell.icon(strip, cell.type, {cellStep * strip.childCount(), 0}, true);
    icon.image(sheet::gen[cell.plate], plateAt);
    squeezedText(icon, std::to_string(cell.value), valueAt, valueStyle, valueWidth);
  }
  return strip;
}

}  // namespace pelloran
