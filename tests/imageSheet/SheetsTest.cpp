/*
 * Compares the built-in image sheets with the list of frames in the art directory and checks how
 * the frames are laid out. The first test goes from the list to the sheets and then compares
 * totals, so it notices a frame missing on either side. The others look at the sheets alone: their
 * sizes, the space round each frame, and the lookup of a frame's number by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <limits>
#include <string>

#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr int gap = 2;  // pixels around a frame, so that filtering never picks up a neighbour

Frame find(const std::string& sheetName, const std::string& frameName) {
  const auto sheets = sheet::all();
  const auto found = std::ranges::find(sheets, "imageSheet/" + sheetName + ".png", &ImageSheet::path);
  // The sheets are pointers, hence the double dereference. An unknown sheet gives an empty Frame,
  // so callers must check entry before they use it.
  return found == sheets.end() ? Frame{} : (**found)[frameName];
}

bool areApart(const SheetFrame& a, const SheetFrame& b) {
  // Distance along one axis is enough. A frame at x = 2 that is 30 wide lets its neighbour start
  // at 34.
  return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
         b.y + b.height + gap <= a.y;
}

TEST(Sheets, HoldExactlyTheListedFramesAtTheirSizes) {
  std::ifstream list(ART_DIRECTORY "/frames.tsv");
  list.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  size_t listed = 0;
  std::string sheetName, name;
  for (int w, h, frameW, frameH; list >> sheetName >> name >> w >> h >> frameW >> frameH; ++listed) {
    const SheetFrame* entry = find(sheetName, name).entry;
    ASSERT_TRUE(entry) << sheetName << '/' << name;
    EXPECT_EQ(std::tie(entry->displayWidth, entry->displayHeight, entry->width, entry->height),
              std::tie(w, h, frameW, frameH))
        << sheetName << '/' << name;
  }
  size_t packed = 0;
  for (const ImageSheet* sheet : sheet::all()) packed += sheet->frames.size();
  // Each listed frame was found above, so equal totals mean that the sheets hold nothing unlisted.
  // This counts on a list without repeated lines.
  EXPECT_EQ(packed, listed);
}

TEST(Sheets, KeepTheirFramesApartWithinAPowerOfTwo) {
  for (const ImageSheet* sheet : sheet::all()) {
    SCOPED_TRACE(sheet->path);
    for (const unsigned side : {sheet->sheetContentWidth, sheet->sheetContentHeight}) {
      EXPECT_TRUE(std::has_single_bit(side) && side >= 32 && side <= 1024) << side;
    }
    for (const SheetFrame& frame : sheet->frames) {
      // The smallest of the four margins decides: in a sheet 32 wide, a frame at x = 2 may be at
      // most 28 wide.
      EXPECT_GE(std::min({frame.x, frame.y, sheet->sheetContentWidth - frame.x - frame.width,
                          sheet->sheetContentHeight - frame.y - frame.height}),
                gap)
          << frame.name;
      // Stopping at the frame itself compares each pair once. The addresses match only because the
      // outer loop takes frames by reference.
      for (const SheetFrame* other = sheet->frames.data(); other != &frame; ++other) {
        EXPECT_TRUE(areApart(frame, *other)) << frame.name << " and " << other->name;
      }
    }
  }
}

TEST(Sheets, NumberFramesByCharacterCodeAndKnowOnlyTheirOwn) {
  EXPECT_EQ(sheet::quest.getFrameIndex("10_9261"), 1);
  // Numbers start at 1, and '0' sorts before '_', so "10_" comes ahead of "1_".
  EXPECT_EQ(sheet::quest.getFrameIndex("1_9261"), 11);
  EXPECT_EQ(sheet::ally.getFrameIndex("Qbtn_head_2929"), 1);
  EXPECT_FALSE(sheet::ally.getFrameIndex("qbtn_head_2929"));
  EXPECT_FALSE(sheet::weapon.getFrameIndex("budo_4848"));
}

}  // namespace
}  // namespace pelloran
