/*
 * Plays the movie scene from outside, once as the opening and once as the ending after a battle,
 * by letting the stage clock run until a given control or scene appears. The fixture adds readings
 * of the clock, the music and the back key to what Playtest offers. Spans are differences between
 * two clock readings, with a tolerance of 150.
 */
#include <gmock/gmock.h>

#include "gen/catalog/str.h"
#include "support/Playtest.h"

namespace pelloran {
namespace {

class OpeningTest : public testing::Test, public Playtest {
 protected:
  double clock() { return platform().stage.clock().now(); }
  const std::string& music() { return platform().audio.music(); }
  // Really presses the key, so a dialog it raises stays up for whatever follows. That is why the
  // tests call it last, or where no dialog is expected.
  bool backKeyAsks() {
    key(Key::back);
    return services().dialogs.isShow();
  }
};

TEST_F(OpeningTest, RunsToTheTitleByItself) {
  until("version 1.0.2");
  const double begun = clock();
  until("skip_def_8834");
  EXPECT_NEAR(clock() - begun, 5600, 150);
  EXPECT_FALSE(backKeyAsks() || sees("version 1.0.2"));
  until(to::Start::id);
  // Measured from the version text as well, not from the skip control, so about 20200 pass between
  // the two.
  EXPECT_NEAR(clock() - begun, 25800, 150);
  EXPECT_EQ(std::ranges::count(takeSounds(), "sound_system/hyoshigi.wav"), 7);
  EXPECT_TRUE(backKeyAsks());
}

TEST_F(OpeningTest, SkipAndStartLeadHomeWithTheMusicPlayingUntilThen) {
  cont().isFirstTutorialView = true;
  until("skip_def_8834");
  press("skip_def_8834");
  until(to::Start::id);
  EXPECT_EQ(music(), "sound_bgm/hanamatsuri.wav");
  EXPECT_FALSE(sees("headingBack_57624") || sees("back_576122"));
  press("start_def_18864");
  until(to::Quest::id);
  EXPECT_EQ(music(), "");
  EXPECT_TRUE(sees("headingBack_57624") && sees("quest_over_7856") && sees("img/ad/banner_32050.png"));
}

TEST_F(OpeningTest, AfterABattleItIsTheEndingWhichLetsGoOnlyWhenTheRollHasPassed) {
  cont().isLastQuestClear = true;
  enter(to::Game{.questS_id = "1_1", .selectedKamehamehaType = cont().queen.kamehamehaType});
  // The banner starts hidden and the back key switched off, so the last line of the test holds
  // only if both are turned on again on the way home.
  services().ads.hide(AdSlot::banner_32050);
  services().isBackKeyOK = false;
  const double begun = clock();
  enter(to::Movie{});
  // Checked before the roll has run: entering the movie is enough to use up the ending, not
  // watching it through.
  EXPECT_FALSE(cont().isEndingDue());
  until("backToGame_def_14055");
  EXPECT_NEAR(clock() - begun, 17600, 150);
  EXPECT_EQ(music(), "sound_bgm/yukyunotokie.wav");
  EXPECT_FALSE(backKeyAsks() || sees("back_576122"));

  // Opens one page and does not leave the movie, as the press after it still needs a control of
  // the ending.
  press("review_def_14055");
  EXPECT_EQ(takeOpened().size(), 1u);
  press("backToGame_def_14055");
  until(to::Quest::id);
  EXPECT_EQ(music(), "");
  EXPECT_TRUE(sees("back_576122") && sees("img/ad/banner_32050.png") && backKeyAsks());
}

}  // namespace
}  // namespace pelloran
