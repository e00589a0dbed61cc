/*
 * Checks small drawn parts one by one, each in a sandbox whose clock moves only when a test waits
 * or ticks: a number made of glyphs, a pressable button, a scrolling strip and falling drops. The
 * moving ones are measured while they run, then stopped and measured again to show that they stay
 * put. A plain check of the clock text needs no sandbox.
 */
#include <gmock/gmock.h>

#include "gen/spare/Drop.h"
#include "gen/spare/clockText.h"
#include "gen/widget/Imaber.h"
#include "gen/widget/ScrollingBackGround.h"
#include "gen/widget/buttons.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

TEST(Imaber, SpellsItsValueAndGrowsAwayFromItsAnchor) {
  // The anchor is at x = 100. "-25" is three glyphs of 10, so it starts at 100 - 30 = 70; a
  // maximum adds the slash and its own digits. Centred, two glyphs of 16 start at 100 - 32 / 2 =
  // 84.
  const struct {
    const char* value;
    ImaberParam param;
    const char* glyphs;
    double left;
  } cases[] = {
      {"0", {}, "0 ", 90},
      {"-25", {}, "minus 2 5 ", 70},
      {"3", {.maxVal = 120}, "3 slash 1 2 0 ", 50},
      {"(+1.5)", {.align = Align::left}, "kakko_l plus 1 d 5 kakko_r ", 100},
      {"12", {.align = Align::centre, .digits = &sheet::number_1632}, "1 2 ", 84},
  };
  Sandbox box;
  for (auto c : cases) {
    c.param.at = {100, 50};
    const Owned<Imaber> number = Imaber(box.root(), 999999, c.param);
    number.update(c.value);
    std::string glyphs;
    for (const Sighting& glyph : box.sightings()) glyphs += glyph.name + ' ';
    EXPECT_EQ(glyphs, c.glyphs);
    EXPECT_EQ(number.stageBounds().left, c.left) << c.value;
    EXPECT_EQ(number.stageBounds().top, 50) << c.value;
  }
}

TEST(Pressable, ActsOnlyForATouchThatBeginsAndEndsOnIt) {
  Sandbox box;
  Sounds sounds(box.platform().audio);
  int releases = 0;
  const Point on{100, 100}, off{300, 100};
  makePressable(sounds, BackBtnSprite(box.root(), on), [&] { ++releases; });
  // Each drag has just one end on the button, so neither may release it.
  box.drag(on, off);
  box.drag(off, on);
  EXPECT_EQ(releases, 0);
  box.tap(on);
  EXPECT_EQ(releases, 1);
}

TEST(ScrollingBackGround, RunsEdgeToEdgeInEitherDirectionUntilStopped) {
  using Direction = ScrollingBackGroundParam::Direction;
  for (Direction direction : {Direction::moveToLeft, Direction::moveToRight}) {
    Sandbox box;
    const ScrollingBackGround strip(box.root(), box.platform().random,
                                    {.img = {3, "img/cloud/cloud_1_568160.png"},
                                     .size = {100, 50},
                                     .time = 100,
                                     .speed = 0.07,
                                     .direction = direction,
                                     .randomPos = 60});
    const Node first = strip.children()[0];
    const double start = first.x();
    box.wait(100);
    // 100 ms at 0.07 make 7, to the left or to the right.
    EXPECT_NEAR(first.x() - start, direction == Direction::moveToLeft ? -7 : 7, 1e-6);
    for (int step = 0; step < 100; ++step) {
      box.wait(100);
      // The next 100 waits at 7 each come to 700, more than twice the row's width of 300, so
      // images have to change ends. The row must stay whole and still cover -50 to 50 after each
      // wait.
      const Bounds row = strip.stageBounds();
      ASSERT_NEAR(row.width(), 300, 1e-6);
      ASSERT_TRUE(row.left <= -50 && row.right >= 50);
    }
    strip.timerHandler.cancel();
    const double stoppedAt = first.x();
    box.wait(500);
    EXPECT_EQ(first.x(), stoppedAt);
  }
}

TEST(Drop, KeepsFallingWithinItsFieldUntilItsTagIsCancelled) {
  Sandbox box;
  const Group shower = Drop(box.root(), box.platform().random, {.size = {100, 100}, .volume = 1});
  const Node drop = shower.children()[0].asGroup().children()[0];
  box.wait(5000);
  const double y = drop.y();
  EXPECT_THAT(y, testing::AllOf(testing::Ge(-71), testing::Le(71 + 45)));
  // A single tick tells a drop that is still falling after 5 seconds from one at rest.
  box.tick();
  EXPECT_NE(drop.y(), y);
  box.stage().tweens().cancel("rainTag");
  const double stoppedAt = drop.y();
  box.wait(2000);
  EXPECT_EQ(drop.y(), stoppedAt);
}

TEST(ClockText, PadsAndDoesNotWrapTheHours) {
  // 90061 seconds are 25 hours, 1 minute and 1 second: the hours run past 24, and each part is
  // padded to two digits.
  EXPECT_EQ(toDigit(secondToHHMMSS(25 * 3600 + 61), 2), (HHMMSS<std::string>{"25", "01", "01"}));
}

}  // namespace
}  // namespace pelloran
