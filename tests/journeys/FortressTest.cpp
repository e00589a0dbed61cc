/*
 * Buys upgrades in the queen's fortress and follows a newly bought attack to its demonstration. A
 * purchase goes from a button to a question to an answer, and the tests compare the whole saved
 * state before and after, so that a stray change shows up as well as a wrong price. What one
 * purchase changes stays in place for the next one in the same test.
 */
#include <gmock/gmock.h>

#include "gen/catalog/str.h"
#include "support/Playtest.h"

namespace pelloran {
namespace {

constexpr char hpUp[] = "hpUp_def_10834";
constexpr char buyKame[] = "buyKame_def_10834";
constexpr char newMark[] = "new_3424";

class FortressTest : public testing::Test, public Playtest {};

TEST_F(FortressTest, APurchaseIsChargedOnceAndOnlyWhenItIsAffordedAndAgreedTo) {
  const struct {
    // The expected values add up from row to row: the second offer finds the 120 that the first
    // one left and raises only the attack count.
    const char *button, *question;
    Money price;
    int maxHP, released;
  } offers[] = {{hpUp, str::queenHPUp, 1200, 120, 1}, {buyKame, str::queenModKame, 100, 120, 2}};

  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.button);
    // One coin short, even a yes must change nothing.
    cont().money = offer.price - 1;
    enter(to::Queen{});
    Cont before = cont();
    press(offer.button);
    until(str::tarinaiMoney, 1000);
    answer(str::yes);
    EXPECT_EQ(cont(), before);

    // Both copies get the exact price, so the comparison still finds only what the refused
    // question changed.
    before.money = cont().money = offer.price;
    press(offer.button);
    until(offer.question, 1000);
    answer(str::no);
    EXPECT_EQ(cont(), before);

    // There is money enough for a second charge, so a double tap that bought twice would show:
    // 17000 must become 15800 for the first offer.
    cont().money = 10 * offer.price + 5000;
    doubleTap(offer.button);
    doubleTap(str::yes);
    EXPECT_FALSE(sees(offer.question));
    EXPECT_EQ(cont().money, 9 * offer.price + 5000);
    EXPECT_EQ(cont().queen.maxHP, offer.maxHP);
    EXPECT_EQ(cont().releaseKamehameha, offer.released);
  }
}

TEST_F(FortressTest, TheLastStepsCanTakeTheLastCoinAndEndTheOffers) {
  cont().queen.maxHP = 1980;
  cont().releaseKamehameha = 9;
  // The two last steps together cost exactly this sum, which leaves 0.
  cont().money = 79408 + 300000;
  enter(to::Queen{});
  for (const char* button : {hpUp, buyKame}) {
    press(button);
    answer(str::yes);
    // At the limit the button is half transparent and asks no question.
    go(button);
    EXPECT_FALSE(sees(str::yes)) << button;
    EXPECT_EQ(find(button).at(0).alpha, 0.5);
  }
  EXPECT_EQ(cont().money, 0);
  EXPECT_EQ(cont().queen.maxHP, 2000);
  EXPECT_EQ(cont().releaseKamehameha, 10);
}

TEST_F(FortressTest, ANewAttackIsMarkedUntilItsDemonstrationWhichSavesIt) {
  cont().isFirstTutorialView = true;
  launch();
  go("queen_def_7856");
  press("questionW_def_4324");
  until("img/tutorial/queen_help_568320.png", 1000);
  settle();
  tap({284, 160});
  settle();
  EXPECT_FALSE(sees(newMark) || sees("get_3424"));

  press(buyKame);
  answer(str::yes);
  EXPECT_TRUE(sees(newMark) && sees("get_3424"));
  // Leaving the fortress and returning must not clear the mark; only the demonstration does.
  go("setting_def_7856");
  go("queen_def_7856");
  EXPECT_TRUE(sees(newMark));

  press("modKame_def_10834");
  until(to::ModKamehameha::id);
  settle();
  EXPECT_FALSE(sees("headingBack_57624"));
  // The purchase is already on disk while the demonstration is running, before the way back.
  EXPECT_EQ(savedCont().releaseKamehameha, 2);
  back();
  until(to::Queen::id, 2000);
  EXPECT_TRUE(sees("headingBack_57624"));
  EXPECT_FALSE(sees(newMark));
}

}  // namespace
}  // namespace pelloran
