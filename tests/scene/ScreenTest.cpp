// What the screens share: the touch lock, help, and a list that keeps its page.
#include <gmock/gmock.h>

#include "gen/catalog/str.h"
#include "gen/catalog/typeTexts.h"
#include "scene/PagedList.h"
#include "scene/Screen.h"
#include "support/Playtest.h"

namespace pelloran {
namespace {

// Opens the settings screen first, so that screen() has a Screen to hand out, and counts finished
// callbacks in `done`.
class ScreenTest : public testing::Test, public Playtest {
 protected:
  ScreenTest() { enter(to::Setting{}); }

  // Looked up at each call, so after a change of scene it gives the new screen. The cast is
  // unchecked and holds only while the current scene is a Screen.
  Screen& screen() { return static_cast<Screen&>(*platform().scenes.current()); }

  int done = 0;
  const Callback count = [this] { ++done; };
};

// The second tap comes before anything has settled, so the lock must already be on. The callback
// runs when the pop has ended, and by then taps work again.
TEST_F(ScreenTest, ADoubleTapPopsACardOnce) {
  const Shape card = screen().view().rect({30, 100}, {40, 40});
  screen().onTap(card, [&] { screen().pop(card, count); });
  tap({30, 100});
  tap({30, 100});
  EXPECT_EQ(done, 0);
  settle();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(screen().isTapEnabled());
}

TEST_F(ScreenTest, WorkAndAnswersAreDroppedOnceTheirScreenHasGone) {
  screen().behindSpinner(count);
  screen().notice("late", count);
  // Leaves before the spinner or the notice had time to run. The new scene is of the same kind, so
  // work must be tied to the one screen and not to its type.
  screen().leave(to::Setting{}, transition::none);
  settle();
  answer(str::yes);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(sees("loading_1") || sees("loading_2") || sees("loading_3") || sees("late"));
}

TEST_F(ScreenTest, HelpClosesOnceAfterItsLastPictureAndNeverWhileRising) {
  const std::pair<Help, std::vector<std::string_view>> cases[] = {
      {CharaDescription{"kappamaki"}, {str::chara("kappamaki").desc}},
      {HelpPicture::bonusBattle, {"img/tutorial/bonus_366144.png"}},
      {HelpPicture::charaInfo,
       {"img/tutorial/tabChara_help_001_568320.png", "img/tutorial/tabChara_help_002_568320.png"}},
  };
  const Point anywhere{284, 156};
  for (const auto& [help, pages] : cases) {
    done = 0;
    screen().showHelp(help, count);
    // This tap comes while the help is still rising. If it closed a help of one page, the page
    // would be gone at the check below.
    if (pages.size() == 1) tap(anywhere);
    for (std::string_view page : pages) {
      settle();
      ASSERT_TRUE(sees(page) && !screen().isTapEnabled()) << page;
      tap(anywhere);
    }
    // The help is already closing after its last page, so this tap must not run the callback a
    // second time.
    tap(anywhere);
    settle();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(sees(pages.back()));
  }
  // The taps must not have reached a control underneath that opens an address.
  EXPECT_THAT(takeOpened(), testing::IsEmpty());
}

TEST_F(ScreenTest, ARebuiltListKeepsItsPageAsFarAsItStillHasOne) {
  // The list is given a pointer to this, so it is declared first and outlives the list. The page
  // is 2 before the list is ever built, as if left by an earlier visit.
  ListPlace remembered{.page = 2};
  PagedList list(platform().audio, screen().view(), {.arrowY = 100, .remembered = &remembered});
  const auto rebuild = [&](int pages) {
    list.rebuild([&](ListPlace place) {
      BookEntries<> rows;
      for (int i = 0; i < pages; ++i) rows.push_back(std::make_shared<BookEntry>(screen().view().group()));
      // There is one position on a page, so each row fills a page and the number of rows is the
      // number of pages.
      BookParam param = BookParam::filling({}, {g::CW, 200}, {{284, 100}}, place.page);
      param.pageCarousel = Point{20, 180};
      return std::pair(rows, param);
    });
    return list.book().getPageNum();
  };
  EXPECT_EQ(rebuild(4), 2);
  // A drag to the left goes one page on, from 2 to 3, and the new page is written to `remembered`.
  drag({300, 100}, {200, 100});
  EXPECT_EQ(rebuild(4), 3);
  EXPECT_EQ(remembered.page, 3);
  // Page 3 no longer exists, so the last one, 2, is taken. Being at the end, it has an arrow on
  // one side only.
  EXPECT_EQ(rebuild(2), 2);
  EXPECT_EQ(find("arrow_1_56840").size(), 1u);
  EXPECT_EQ(rebuild(1), 1);
  EXPECT_FALSE(sees("arrow_1_56840") || sees("img/book_carousel/carousel_1010.png"));
  // An empty list is on page 0, and when rows return it starts from page 1.
  EXPECT_EQ(rebuild(0), 0);
  EXPECT_EQ(rebuild(3), 1);
}

}  // namespace
}  // namespace pelloran
