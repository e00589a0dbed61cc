#include <gtest/gtest.h>

#include "imageSheet/sheets.h"
#include "platform/display/StageState.h"
#include "platform/sdl/Offscreen.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

struct Drawing : testing::Test, Sandbox {
  // The characters that begin the lines.
  std::u32string lineStarts(const char* text, double width) {
    std::u32string starts;
    for (const auto& glyph : layOut(text, {.size = 10, .width = width}, stage().state().typeface).glyphs) {
      if (glyph.pen.x == 0) starts += glyph.character;
    }
    return starts;
  }

  void expectColour(Point at, Rgb expected) {
    const Rgb seen = screen().pixel(static_cast<int>(at.x * 2), static_cast<int>(at.y * 2));
    EXPECT_LT(std::hypot(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b), 0.02)
        << "at " << at.x << ", " << at.y << ": " << seen.r << " " << seen.g << " " << seen.b;
  }
};

TEST_F(Drawing, TextWrapsByJapaneseRules) {
  EXPECT_EQ(lineStarts("あいうえおかき", 30), U"あえき");
  EXPECT_EQ(lineStarts("あいう。えお", 30), U"あうお");
  EXPECT_EQ(lineStarts("あい「う」", 30), U"あ「");
  EXPECT_EQ(lineStarts("あい100", 30), U"あ1");
  EXPECT_EQ(lineStarts("あ\n\nい", 5), U"あい");
  EXPECT_EQ(lineStarts("\xe3\x81あ", 10), U"\ufffdあ");
  EXPECT_FALSE(root().text("あいうえ", {}, {.size = 10, .width = 30, .height = 13}).fits());
  EXPECT_TRUE(
      root().text("あいうえ", {}, {.size = 10, .width = 30, .height = 13, .shrinkToFit = true}).fits());
}

TEST_F(Drawing, FullWidthLettersThatTheFontLacksAreDrawnAsTheirPlainTwins) {
  Typeface& typeface = stage().state().typeface;
  EXPECT_EQ(typeface.rasterise(U'Ａ', false, 20).coverage, typeface.rasterise(U'A', false, 20).coverage);
  EXPECT_EQ(typeface.rasterise(U'～', true, 20).coverage, typeface.rasterise(U'〜', true, 20).coverage);
}

TEST_F(Drawing, AlphaIsInheritedTintIsNotAndContainersClip) {
  const Group half = root().group({100, 100});
  half.setAlpha(0.5);
  half.setTint({0, 0, 1});
  half.setXScale(-1);
  half.container({20, 0}, {20, 20}).rect({}, {200, 200}, {.tint = {1, 0, 0}});
  root().rect({200, 100}, {40, 10}, {.anchor = Anchor::left, .rotation = 90});
  root().circle({300, 100}, 20).setStroke(4, {0, 1, 0});
  screen().draw(stage());

  const std::pair<Point, Rgb> samples[] = {
      {{80, 100}, {0.5, 0, 0}}, {{95, 100}, {0, 0, 0}},  {{200, 135}, {1, 1, 1}}, {{200, 90}, {0, 0, 0}},
      {{300, 100}, {1, 1, 1}},  {{320, 100}, {0, 1, 0}}, {{318, 118}, {0, 0, 0}},
  };
  for (const auto& [at, colour] : samples) expectColour(at, colour);
}

TEST_F(Drawing, OnlyWhatASolidBandHidesIsLeftUndrawn) {
  const Point centre = stage().centre();
  const auto band = [&](double y, double alpha = 1) {
    return root().rect({centre.x, y}, {1000, 40}, {.tint = {0, 0, 1}, .alpha = alpha});
  };
  root().rect(centre, stage().size(), {.tint = {1, 0, 0}});
  band(20);
  band(60, 0.5);
  band(160);
  band(300).setX(600);
  screen().draw(stage());

  const std::pair<Point, Rgb> samples[] = {
      {{50, 39.5}, {0, 0, 1}}, {{50, 40}, {0.5, 0, 0.5}}, {{50, 100}, {1, 0, 0}},  {{50, 160}, {0, 0, 1}},
      {{50, 200}, {1, 0, 0}},  {{50, 300}, {1, 0, 0}},    {{150, 300}, {0, 0, 1}},
  };
  for (const auto& [at, colour] : samples) expectColour(at, colour);
}

TEST_F(Drawing, SheetsAreLoadedAheadOfTheirFirstUse) {
  static const ImageSheet* const sheets[] = {&sheet::door, &sheet::tabBar};
  stage().loadAhead(sheets);
  for (int frame = 0; frame < 10000 && screen().textureMegabytes() < 1; ++frame) screen().draw(stage());
  EXPECT_GT(screen().textureMegabytes(), 1);

  root().image(sheet::door["fusuma_right_286320"], {100, 100});
  screen().draw(stage());
  EXPECT_GT(screen().pixel(200, 200).r, 0);
}

TEST_F(Drawing, ACrowdIsOneDrawCallAndALoosePictureGoesWithItsLastUser) {
  for (const ImageSheet* sheet : {&sheet::ally, &sheet::charaPart, &sheet::enemy, &sheet::weapon}) {
    root().image({sheet, &sheet->frames.front()}, {100, 100});
    root().circle({100, 100}, 5);
  }
  screen().draw(stage());
  EXPECT_EQ(screen().drawCalls(), 1);

  const double before = screen().textureMegabytes();
  const Image backdrop = root().image("img/base_648400.png");
  root().image("img/no_such_picture.png");
  screen().draw(stage());
  EXPECT_GT(screen().textureMegabytes(), before + 3);
  backdrop.remove();
  screen().draw(stage());
  EXPECT_EQ(screen().textureMegabytes(), before);
}

}  // namespace
}  // namespace pelloran
