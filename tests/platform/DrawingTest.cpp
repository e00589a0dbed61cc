/*
 * Checks text layout and drawing by rendering off screen and reading back glyphs, pixels, draw
 * calls and texture memory. The text tests turn a layout into a string with a bar after each line,
 * so that expected breaks can be read at a glance. The picture tests put shapes on the stage, call
 * screen().draw() and only then sample, because pixels and counters tell of the last drawn frame.
 * Positions are in stage units, while the screen has two pixels to a unit.
 */
#include <gtest/gtest.h>

#include "imageSheet/sheets.h"
#include "platform/display/StageState.h"
#include "platform/sdl/Offscreen.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

struct Drawing : testing::Test, Sandbox {
  // The lines of a text in size 10, each ended by "|", as many as the text's height holds.
  std::string lines(const char* text, double width) {
    constexpr double pitch = 13;
    const TextLayout layout = layOut(text, {.size = 10, .width = width}, stage().state().typeface);
    std::u32string broken;
    double lineY = pitch / 2;
    for (const auto& glyph : layout.glyphs) {
      // lineY is the middle of the current line, and a glyph more than half a pitch below it
      // starts a new one. The loop also covers blank lines: from 6.5, a glyph at 32 passes 13 and
      // 26 and so gives two bars.
      for (; glyph.pen.y > lineY + pitch / 2; lineY += pitch) broken += U'|';
      broken += glyph.character;
    }
    // Closes the last line and counts any empty ones after it, which have no glyph to show them.
    // This is how a final line break gets its own bar.
    for (; lineY < layout.written.bottom; lineY += pitch) broken += U'|';
    return utf8(broken);
  }

  static std::string utf8(const std::u32string& text) {
    std::string bytes;
    for (const char32_t c : text) {
      if (c < 0x80) {
        bytes += static_cast<char>(c);
        continue;
      }
      const int tail = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
      // The shifted mask gives the leading byte's marker: 0xc0, 0xe0 or 0xf0 for one, two or three
      // following bytes. For あ, U+3042, tail is 2 and the bytes come out as e3 81 82.
      bytes += static_cast<char>(((0xff80 >> tail) & 0xff) | (c >> (6 * tail)));
      for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3f));
    }
    return bytes;
  }

  void expectColour(Point at, Rgb expected) {
    // The cast cuts off fractions, so 39.5 reads pixel row 79 and 40 reads row 80.
    const Rgb seen = screen().pixel(static_cast<int>(at.x * 2), static_cast<int>(at.y * 2));
    EXPECT_LT(std::hypot(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b), 0.02)
        << "at " << at.x << ", " << at.y << ": " << seen.r << " " << seen.g << " " << seen.b;
  }
};

// Widths are in tenths of a full-width character.
TEST_F(Drawing, TextWrapsBetweenPhrases) {
  // The width sets how many characters fit: 187.5 holds 18 of them, so the 20 of the first text
  // need two lines. In "あいう。えお" at width 30, う would still fit on the first line, but it moves
  // down because 。 may not begin the next.
  const struct {
    const char* text;
    double width;
    const char* expected;
  } cases[] = {
      // Whole words and phrases, never a katakana word, a kanji compound or a number and its counter.
      {"新しいさしみタンポポの技を獲得しますか？", 187.5, "新しいさしみタンポポの技を|獲得しますか？|"},
      {"白千鳥を3つ使用してファイターガラガラを1回引きますか？", 180,
       "白千鳥を3つ使用して|ファイターガラガラを1回引きますか？|"},
      {"ガラガラを1回引く", 65, "ガラガラを|1回引く|"},
      {"攻撃は切れ目がない", 60, "攻撃は|切れ目がない|"},
      {"以下に、ご意見ご希望等をお寄せください。", 80, "以下に、|ご意見ご希望等を|お寄せください。|"},
      {"あい100", 30, "あい|100|"},
      // A phrase wider than a line breaks after a particle, or else between any two characters.
      {"ボーナスクエストをキャンセルします。黄千鳥が1つ無駄になってしまいますがよろしいですか？", 187.5,
       "ボーナスクエストをキャンセルします。|黄千鳥が1つ無駄になってしまいますが|よろしいですか？|"},
      {"タワーディフェンスゲーム", 50, "タワーディ|フェンス|ゲーム|"},
      {"あいうえおかき", 30, "あいう|えおか|き|"},
      // A line that would be left less than half full takes more of the phrase that follows.
      {"とうとう両目ともかくしてしまった。", 130, "とうとう両目ともかくして|しまった。|"},
      // No line begins with a closing mark or ends with an opening one.
      {"あいう。えお", 30, "あい|う。|えお|"},
      {"あい「う」", 30, "あい|「う」|"},
      // Line breaks in the text stay where they are.
      {"新しい\nさしみタンポポ", 1000, "新しい|さしみタンポポ|"},
      {"あ\n\nい", 5, "あ||い|"},
      {"あ\n", 1000, "あ||"},
      // A space where a line breaks is swallowed, even the last one.
      {"あいう えお", 30, "あいう|えお|"},
      {"あいう ", 30, "あいう|"},
  };
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(lines(text, width), expected) << text;
}

TEST_F(Drawing, MalformedTextIsDrawnAndAnOverfullBoxCanShrink) {
  // The first two bytes begin a three-byte character that is cut short. Together they become one
  // replacement mark, and the whole character after them survives. Width 10 puts each on a line of
  // its own.
  EXPECT_EQ(lines("\xe3\x81あ", 10), "\ufffd|あ|");
  // Four characters at width 30 need two lines of 13, twice the height of the box, so the text
  // fits only when it may shrink.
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
  // Mirroring puts the container's centre at x = 100 - 20 = 80, so it spans 70 to 90 and cuts off
  // the much larger rectangle. The sample at 95 must therefore be black. Red at half strength at
  // 80 shows that the alpha came down from the group but the blue tint did not.
  half.container({20, 0}, {20, 20}).rect({}, {200, 200}, {.tint = {1, 0, 0}});
  // Turned by 90 degrees about its left end, the bar runs down from y = 100 to 140, so 135 is
  // white and 90 is empty.
  root().rect({200, 100}, {40, 10}, {.anchor = Anchor::left, .rotation = 90});
  root().circle({300, 100}, 20).setStroke(4, {0, 1, 0});
  screen().draw(stage());

  // The last sample lies about 25 units from the circle's centre, beyond the stroke, where a
  // square of the same size would still show.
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
  // Half transparent, so the red beneath it must still be drawn and mix to {0.5, 0, 0.5}. The
  // samples at 39.5 and 40 lie on either side of its border with the solid band above.
  band(60, 0.5);
  band(160);
  // Shifted, the band covers only x from 100 to 1100. It leaves the left edge open, so the red at
  // x = 50 has to be drawn even though the band is solid.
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
  // Nothing from these sheets is on the stage yet, so the growth in texture memory comes from
  // loading ahead. Loading may take many frames, and the cap keeps the test from hanging.
  for (int frame = 0; frame < 10000 && screen().textureMegabytes() < 1; ++frame) screen().draw(stage());
  EXPECT_GT(screen().textureMegabytes(), 1);

  root().image(sheet::door["fusuma_right_286320"], {100, 100});
  screen().draw(stage());
  // The picture has to show in the very first frame drawn after it was placed.
  EXPECT_GT(screen().pixel(200, 200).r, 0);
}

TEST_F(Drawing, ACrowdIsOneDrawCallAndALoosePictureGoesWithItsLastUser) {
  for (const ImageSheet* sheet : {&sheet::ally, &sheet::charaPart, &sheet::enemy, &sheet::weapon}) {
    root().image({sheet, &sheet->frames.front()}, {100, 100});
    // Shapes between the pictures would split the batch if they needed a different texture from
    // the sheets.
    root().circle({100, 100}, 5);
  }
  screen().draw(stage());
  EXPECT_EQ(screen().drawCalls(), 1);

  const double before = screen().textureMegabytes();
  const Image backdrop = root().image("img/base_648400.png");
  // A picture that does not exist must neither stop the drawing nor take up texture memory. It
  // stays on the stage to the end, and the total still has to return exactly to its earlier value.
  root().image("img/no_such_picture.png");
  screen().draw(stage());
  EXPECT_GT(screen().textureMegabytes(), before + 3);
  backdrop.remove();
  // The memory is read after another frame, which gives the screen its chance to drop the texture
  // nobody uses any more.
  screen().draw(stage());
  EXPECT_EQ(screen().textureMegabytes(), before);
}

}  // namespace
}  // namespace pelloran
