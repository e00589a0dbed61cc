/*
 * Builds the rows of a goal list and the settings that place them. Both take their measures from
 * the same layout, picked by the kind of list, so rows and slots fit each other. The saved game
 * decides how a row ends up: stamped, marked and open to taps, or plain.
 */
#include "bookParam/GoalBook.h"

#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

struct Layout {
  Extent row;
  double fontSize;
  bool isBold;
  Point firstSlot;
  int columns;
};

constexpr Layout missionLayout{{240, 26}, 9, false, {163, 32}, 2};
constexpr Layout dairyLayout{{380, 26}, 10, true, {284, 32}, 1};

constexpr Point listAt{0, 20};
constexpr Extent listSize{g::CW, 210};
// Two mission rows of 240 stand side by side with 2 between them, as do the lines of 26. The
// single column of the other layout does not use the horizontal step.
constexpr Point slotStep{242, 28};
// Makes twelve missions to a page in two columns, or six rows in one. The last line is centred at
// 32 + 5 * 28 = 172 and ends at 185, just above the dots at 188.
constexpr int lines = 6;
constexpr Point dotsAt{43, 188};

constexpr double cornerRadius = 4;
constexpr Extent conditionMargins{38, 4};
constexpr double rewardMargins = 36, rewardLift = 1;
constexpr Point stampInset{7, 7};
constexpr double stampTilt = -16;
constexpr double markOverhang = 12;
constexpr double waitingRimWidth = 1.6;

const Layout& layoutOf(rules::GoalList list) {
  return list == rules::GoalList::mission ? missionLayout : dairyLayout;
}

void writeGoal(const Group& row, const Layout& layout, const GoalCondition& goal) {
  const auto [width, height] = layout.row;
  row.text(goal.cond, {},
           {.size = layout.fontSize,
            .bold = layout.isBold,
            .colour = Color::white,
            .width = width - conditionMargins.width,
            .height = height - conditionMargins.height});
  // Anchored to the row's lower edge and lifted by 1, so a reward of several lines would grow
  // upwards.
  row.text(goal.reword.txt(), {0, height / 2 - rewardLift},
           {.size = layout.fontSize,
            .bold = true,
            .colour = Color::konjiki,
            .width = width - rewardMargins,
            .align = Align::right,
            .anchor = Anchor::bottom});
}

}  // namespace

BookEntries<> GoalBookContent(const Group& parent, const Cont& cont, rules::GoalList list,
                              const GoalTapListener& onTap) {
  const Layout& layout = layoutOf(list);
  const Point topLeft{-layout.row.width / 2, -layout.row.height / 2};
  BookEntries<> entries;
  for (const GoalCondition& goal : rules::conditionsOf(list)) {
    // Numbers start at 1 and follow the sequence of the conditions. They identify the goal both to
    // markOf and to the listener, so each goal must add exactly one entry, whatever its mark.
    const int number = static_cast<int>(entries.size()) + 1;
    const Group row = parent.group();
    const Shape plate = row.roundedRect({}, layout.row, cornerRadius, {.tint = Color::biroudo});
    addWeave(plate);
    writeGoal(row, layout, goal);

    const auto mark = rules::markOf(cont, list, number);
    if (mark == GoalMark::taken) {
      row.image(sheet::gen["sumi_1818"], topLeft + stampInset, {.rotation = stampTilt});
    } else if (mark == GoalMark::achieve) {
      // The mark's left edge lies 12 outside the row, so it juts out over the rim.
      row.image(sheet::gen["get_2620"], {topLeft.x - markOverhang, 0}, {.anchor = Anchor::left});
      plate.setStroke(waitingRimWidth, Color::tanpopo);
      // Registered in this branch alone, so rows that are taken or not yet achieved do not call
      // the listener. Row, number and listener are copied, since the loop's own are gone by the
      // time of a tap.
      plate.onTap([row, number, onTap](Point) {
        onTap(row, number);
        return true;
      });
    }
    entries.push_back(std::make_shared<BookEntry>(row));
  }
  return entries;
}

BookParam GoalBookParam(rules::GoalList list, int page) {
  const Layout& layout = layoutOf(list);
  BookParam param = BookParam::filling(
      listAt, listSize, BookParam::grid(layout.firstSlot, slotStep, layout.columns, lines), page);
  param.pageCarousel = dotsAt;
  return param;
}

}  // namespace pelloran
