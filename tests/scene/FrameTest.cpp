// The permanent frame around the screens: the back key, the ads, the header, the tab bar and the door.
#include <gmock/gmock.h>

#include "debug/aids.h"
#include "gen/catalog/appURL.h"
#include "gen/catalog/str.h"
#include "support/Playtest.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char bottomBanner[] = "img/ad/banner_32050.png";
constexpr char questionBanner[] = "img/ad/banner_320100.png";
constexpr char interstitial[] = "img/ad/interstitial_300250.png";

// Each test starts on the settings screen, whose mail button serves to show whether touches get
// through.
class FrameTest : public testing::Test, public Playtest {
 protected:
  FrameTest() { enter(to::Setting{}); }

  std::string savedText() { return platform().files.readDocument("data").value_or(""); }
  // A touch counts as answered if it opened a link. Reading the opened links also empties the
  // list, so each call judges only its own tap.
  bool screenAnswersTouches() {
    tap(find("mailForm_def_11840").at(0).bounds.centre() + Point{50, 0});  // clear of any ad
    return !takeOpened().empty();
  }
};

TEST_F(FrameTest, TheBackKeyAsksOnceAndSavesOnlyOnTheWayOut) {
  // An amount easy to find in the saved text, which shows whether this change was written.
  cont().money = 4321;
  key(Key::back);
  // A second press while the question is up must not stack another one.
  key(Key::back);
  wait(300);
  EXPECT_EQ(find(str::exitAlert).size(), 1u);
  EXPECT_TRUE(sees(questionBanner));
  answer(str::no);
  EXPECT_FALSE(sees(questionBanner));
  EXPECT_FALSE(platform().hasExited());
  EXPECT_THAT(savedText(), testing::Not(HasSubstr("4321")));

  key(Key::back);
  answer(str::yes);
  EXPECT_TRUE(platform().hasExited());
  EXPECT_THAT(savedText(), HasSubstr("4321"));
}

TEST_F(FrameTest, TheBannerOfADialogBeneathDoesNotCoverTheAnswerOfTheOneAbove) {
  key(Key::back);
  // A small dialog on top hides the banner of the question beneath. Answering it closes only that
  // dialog and brings the banner back.
  services().dialogs.notice(str::doReset, {}, {.size = DialogSize::small});
  settle();
  EXPECT_FALSE(sees(questionBanner));
  answer(str::yes);
  EXPECT_FALSE(sees(str::doReset));
  EXPECT_TRUE(sees(str::exitAlert) && sees(questionBanner));
}

TEST_F(FrameTest, ASuspendSavesAndThenPausesTheBattle) {
  cont().money = 4321;
  std::string savedAtPause;
  // Reads the file at the moment of the pause, which proves that the save came first.
  services().executePauseBtn = [&] { savedAtPause = savedText(); };
  suspend();
  EXPECT_THAT(savedAtPause, HasSubstr("4321"));
}

TEST_F(FrameTest, OnlyADamagedSaveIsAnnouncedAndTheStartGoesOnBeneathTheAlert) {
  EXPECT_FALSE(sees(str::missingDataAlertTitle));
  // The result is false on success, and the lone brace leaves a document that cannot be parsed.
  ASSERT_FALSE(platform().files.writeDocument("data", "{"));
  GameDriver next({.documents = documents()});
  next.until(to::Movie::id);
  EXPECT_TRUE(next.sees(str::missingDataAlertTitle));
}

TEST_F(FrameTest, ADialogOpenedByAnAnswerKeepsItsBannerAndShutsOutTheScreen) {
  Dialogs& dialogs = services().dialogs;
  int answers = 0;
  dialogs.ask("first", [&] { dialogs.notice("second", [&] { ++answers; }); });
  until(str::yes);
  // Remembered because the second dialog's button appears in the same place.
  const Point yes = find(str::yes)[0].bounds.centre();
  tap(yes);
  // The second tap of a quick pair must not answer the dialog that the first one opens. Further
  // down, the same double tap may run the answer only once.
  tap(yes);
  settle();
  EXPECT_TRUE(dialogs.isShow() && sees("second") && sees(questionBanner));
  EXPECT_FALSE(screenAnswersTouches());
  tap(yes);
  tap(yes);
  settle();
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(dialogs.isShow() || sees(questionBanner));
}

TEST_F(FrameTest, EveryAdLinksToItsSystemsStoreAndStaysOnTheScreen) {
  const std::pair<AdSlot, const char*> slots[] = {{AdSlot::banner_32050, bottomBanner},
                                                  {AdSlot::banner_320100, questionBanner},
                                                  {AdSlot::interstitial_300250, interstitial}};
  for (const char* system : {"Android", "iPhone OS"}) {
    platform().facts.platformName = system;
    // Run again after the name changes, so that the ads take the link of the new system.
    services().ads.init();
    for (const auto& [slot, picture] : slots) {
      ASSERT_FALSE(sees(picture));
      services().ads.show(slot);
      press(picture);
      EXPECT_THAT(takeOpened(), ElementsAre(appURL(system).normal)) << picture;
      EXPECT_EQ(find(picture).size(), 1u);
      services().ads.hide(slot);
    }
  }
}

TEST_F(FrameTest, TheInterstitialHoldsTheGameUntilItIsClosed) {
  services().ads.hide(AdSlot::banner_32050);
  // Set to false, and the banner hidden, so that the checks after closing can tell that the
  // interstitial restores both.
  services().isBackKeyOK = false;
  services().interstitial.show();
  EXPECT_FALSE(screenAnswersTouches());
  press("pekeInCircle_def_4040");
  EXPECT_TRUE(sees(bottomBanner) && !sees(interstitial) && services().isBackKeyOK);
  EXPECT_TRUE(screenAnswersTouches());
}

TEST_F(FrameTest, TheDoorTakesEveryTouchFromClosingUntilOpen) {
  bool isClosed = false;
  services().door.close([&] { isClosed = true; });
  // Touches are refused from the call on, not only once the door is shut.
  EXPECT_FALSE(screenAnswersTouches());
  wait(500);
  EXPECT_TRUE(isClosed);
  services().door.open();
  wait(300);
  // The door is still moving at 300 ms; by 500 ms it no longer blocks.
  EXPECT_FALSE(screenAnswersTouches());
  wait(200);
  EXPECT_TRUE(screenAnswersTouches());
}

TEST_F(FrameTest, ARedrawOfTheMoneyEndsItsBounce) {
  cont().money = 7;
  services().heading.update(Heading::Kind::money, Heading::Motion::bounce);
  tick();
  // The bounce has shifted the number to the left. A plain update must end that motion and put it
  // back at exactly 300.
  EXPECT_LT(find("7").at(0).bounds.left, 300);
  services().heading.update(Heading::Kind::money);
  tick();
  EXPECT_EQ(find("7").at(0).bounds.left, 300);
}

TEST_F(FrameTest, MoneyTooLongForItsFieldIsSqueezedUntilItIsShortAgain) {
  // The only 7 is the last digit, so its right edge marks the end of the number: 364 when twelve
  // digits are squeezed, 316 for 17 at normal width.
  cont().money = 111'111'111'117;
  services().heading.update(Heading::Kind::money);
  tick();
  EXPECT_NEAR(find("7").at(0).bounds.right, 364, 0.01);
  cont().money = 17;
  services().heading.update(Heading::Kind::money);
  tick();
  EXPECT_EQ(find("7").at(0).bounds.right, 316);
}

TEST_F(FrameTest, TheSelectedTabLeavesTheScreenTouchableAndAnotherLeadsAway) {
  // Pressing the tab already selected must not leave the screen locked as if a change were under
  // way.
  press("setting_over_7856");
  settle();
  EXPECT_TRUE(screenAnswersTouches());
  press("gacha_def_7856");
  settle();
  EXPECT_EQ(scene(), to::Gacha::id);
  EXPECT_TRUE(sees("pankuzu_gacha_6114") && !sees("pankuzu_setting_8614"));
}

TEST_F(FrameTest, TheTabBarStaysOnHomeScreensAndItsBadgeFollowsTheGoals) {
  enter(to::Mission{});
  EXPECT_FALSE(sees("back_576122"));
  cont().mission[1] = GoalMark::achieve;
  // The screen is entered anew after each change of the mark, and the badge is then shown for a
  // goal achieved but not yet taken.
  enter(to::Setting{});
  EXPECT_TRUE(sees("back_576122") && sees("get_3424"));
  cont().mission[1] = GoalMark::taken;
  enter(to::Setting{});
  EXPECT_FALSE(sees("get_3424"));
}

TEST_F(FrameTest, TheDeveloperAidsShowTheFrameRateAndCatchADoubleRequest) {
  fps::createFps(platform());
  until("FPS: 30 (min: 30)", 500);
  sceneTrace::set(services().navigator);
  services().navigator.gotoScene(to::Gacha{});
  // No tick has passed since the first request, so this one comes while that is still pending,
  // which the trace turns into an exception.
  EXPECT_THROW(services().navigator.gotoScene(to::Queen{}), std::logic_error);
}

}  // namespace
}  // namespace pelloran
