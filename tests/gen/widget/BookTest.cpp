/*
 * Builds a Book of numbered cards in a sandbox, works it by touch and reads back its page, its
 * order and the texts on stage. Each test begins with open, which makes fresh cards and a book
 * from a BookParam that settings prepares. The fixture owns both, so when a test opens a second
 * time the old book goes before the cards it was built on.
 */
#include <gmock/gmock.h>

#include "gen/widget/Book.h"
#include "support/Sandbox.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

constexpr char upward[] = "img/book_sortBtn/new_10828.png", downward[] = "img/book_sortBtn/hp_10828.png";

struct Card : BookEntry {
  using BookEntry::BookEntry;

  void lazyView() override { label = view.text("card " + std::to_string(number)); }
  void lazyRemove() override { label.remove(); }

  int number = 0;
  int taps = 0;
  Text label;
};

// Two cards to a page, sorted upward or downward by their number.
class BookTest : public testing::Test, public Sandbox {
 protected:
  // Comparators are numbered from 1: number 1 sorts upward, number 2 downward, and the button's
  // two pictures stand in the same order.
  BookParam settings(int page) {
    BookParam param =
        BookParam::filling({0, 20}, {g::CW, 200}, BookParam::grid({200, 80}, {168, 0}, 2, 1), page);
    param.sort = {.comparator = {comparing<Card>([](auto& a, auto& b) { return a.number < b.number; }),
                                 comparing<Card>([](auto& a, auto& b) { return a.number > b.number; })},
                  .firstComparator = 1,
                  .btn = {{.path = {upward, downward}, .at = {400, 180}}}};
    return param;
  }

  void open(int count, BookParam param) {
    book.reset();
    cards.clear();
    // The highest number is made first, so a rising order on the pages can only come from the
    // comparator, and cards.back() is card 1.
    for (int number = count; number >= 1; --number) {
      Card& card = *cards.emplace_back(std::make_shared<Card>(root().group()));
      card.number = number;
      // The captured reference stays good while cards grows, because each Card lives on the heap
      // behind its shared_ptr.
      card.view.rect({}, {100, 60}).onTap([&card](Point) { return ++card.taps > 0; });
    }
    book.emplace(platform().audio, root(), cards, std::move(param));
  }

  void swipe(Point by) {
    drag({284, 100}, Point{284, 100} + by);
    wait(300);
  }

  std::vector<std::string> shown() const {
    std::vector<std::string> texts;
    for (const Sighting& seen : sightings()) {
      if (seen.kind == Sighting::Kind::text) texts.push_back(seen.name);
    }
    std::ranges::sort(texts);
    return texts;
  }

  BookEntries<Card> cards;
  std::optional<Book> book;
};

TEST_F(BookTest, TurnsOnlyForASwipeBeyondTheThresholdTowardsAPageThatExists) {
  // A turn needs more than 40: -41 goes from page 2 to 3, -40 stays. Five cards make three pages,
  // so a start on page 9 lands on 3; without cards the page is 0.
  const struct {
    int count, firstPage;
    double swiped;
    int page;
  } cases[] = {{6, 2, -41, 3}, {6, 2, -40, 2}, {6, 2, 41, 1},   {6, 2, 40, 2},  {6, 3, -200, 3},
               {6, 1, 200, 1}, {5, 9, 0, 3},   {2, 1, -200, 1}, {0, 1, -200, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " cards, from page " << c.firstPage << " by " << c.swiped);
    open(c.count, settings(c.firstPage));
    swipe({c.swiped, 0});
    EXPECT_EQ(book->getPageNum(), c.page);
    if (c.count == 0) continue;
    // With two cards to a page, card 2 * page - 1 comes first: card 5 on page 3.
    const auto first = find("card " + std::to_string(2 * c.page - 1));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].bounds.centre().x, 200, 1);
  }
}

TEST_F(BookTest, TurnsVerticallyInTheOtherMode) {
  BookParam param = settings(1);
  param.page.mode = BookParam::Mode::y;
  open(4, param);
  swipe({-100, 0});
  EXPECT_EQ(book->getPageNum(), 1);
  swipe({0, -50});
  // Entry 2 is card 3, the first on page 2, now in the first cell at 20 + 80 = 100 down.
  EXPECT_EQ(book->entries()[2]->view.toStage(), (Point{200, 100}));
}

TEST_F(BookTest, KeepsTextsOnTheShownPageAndItsNeighboursAlone) {
  const auto labelled = [this] {
    std::vector<int> numbers;
    for (const auto& card : cards) {
      if (card->label) numbers.insert(numbers.begin(), card->number);
      EXPECT_LE(card->view.childCount(), 2);
    }
    return numbers;
  };
  open(11, settings(2));
  EXPECT_THAT(labelled(), ElementsAre(1, 2, 3, 4, 5, 6));
  swipe({-100, 0});
  EXPECT_THAT(labelled(), ElementsAre(3, 4, 5, 6, 7, 8));
  // Sorted downward, page 3 of 11 cards holds 7 and 6, so pages 2 to 4 hold 9 down to 4.
  press(upward);
  wait(200);
  EXPECT_THAT(labelled(), ElementsAre(4, 5, 6, 7, 8, 9));
}

TEST_F(BookTest, SortsOncePerTapOnTheSamePageAndComesRoundAgain) {
  open(6, settings(3));
  press(upward);
  // If this second press counted as well, the two comparators would come round to number 1.
  press(upward);
  wait(700);
  EXPECT_EQ(book->getComparatorNum(), 2);
  EXPECT_THAT(shown(), ElementsAre("card 1", "card 2"));
  press(downward);
  wait(700);
  EXPECT_EQ(book->getComparatorNum(), 1);
  EXPECT_THAT(shown(), ElementsAre("card 5", "card 6"));
}

TEST_F(BookTest, TapsReachACardThroughTheSensorButSwipesDoNot) {
  open(6, settings(1));
  tap({200, 100});
  // A drag of 30 is too short to turn the page, yet it must not count as a tap either.
  drag({200, 100}, {170, 100});
  EXPECT_EQ(cards.back()->taps, 1);
}

TEST_F(BookTest, CleaningDropsAPendingSortAndEndsSwiping) {
  open(6, settings(1));
  press(upward);
  book->clean();
  // A sort would bring cards 6 and 5 here, a swipe cards 3 and 4; neither may happen.
  swipe({-100, 0});
  EXPECT_THAT(shown(), ElementsAre("card 1", "card 2"));
}

}  // namespace
}  // namespace pelloran
