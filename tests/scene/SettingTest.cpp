/*
 * Works the settings screen through its controls: the sound switches, the data reset, the review
 * and mail links and the tutorial. Effects are read from the audio volumes, the Cont, the saved
 * data and what is on show. To prove that a setting lasts, a test suspends the game and starts a
 * second GameDriver on the same documents folder. The fixture fills the Cont with values that a
 * new game does not have before it enters the screen.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "gen/catalog/appURL.h"
#include "gen/catalog/str.h"
#include "support/Playtest.h"

namespace pelloran {
namespace {

using testing::ElementsAre;

constexpr char header[] = "headingBack_57624";
constexpr char dot[] = "img/book_carousel/carousel_1010.png";

class SettingTest : public testing::Test, public Playtest {
 protected:
  SettingTest() {
    // Differs from the 1000 of a new game, so a reset can be told from no reset, both in the Cont
    // and by the digit 7 on the screen.
    cont().money = 777;
    cont().isFirstTutorialView = true;
    services().variables.sameQuest = {19, "19_1"};
    enter(to::Setting{});
  }

  // Lets the effect of a press finish. A test that wants a second press to fall into that time
  // uses press alone.
  void work(std::string_view control) {
    press(control);
    settle();
  }
  // Of the music, and of the first and the last effect channel.
  std::vector<double> volumes() {
    const Audio& audio = platform().audio;
    return {audio.volume(1), audio.volume(2), audio.volume(32)};
  }
};

TEST_F(SettingTest, EachSwitchWorksItsOwnChannelsAndLastsIntoTheNextRun) {
  // Pressed twice without a pause. If both counted, the effects would be switched off and on
  // again.
  press("se_on_def_11840");
  work("se_on_def_11840");
  EXPECT_THAT(volumes(), ElementsAre(1, 0, 0));
  work("bgm_on_def_11840");
  work("se_off_def_11840");
  EXPECT_THAT(volumes(), ElementsAre(0, 1, 1));

  // The next driver shares only the documents folder, so the switches must have been written there
  // by now.
  suspend();
  GameDriver next({.documents = documents()});
  EXPECT_EQ(next.platform().audio.volume(1), 0);
  EXPECT_EQ(next.platform().audio.volume(2), 1);
}

std::vector<std::string> without(std::vector<std::string> heard, std::string_view silenced) {
  std::erase_if(heard, [&](const std::string& path) { return path.starts_with(silenced); });
  return heard;
}

// Taking the sounds also empties the record, so each call tells of one run only.
std::vector<std::string> heardUpToTheTitle(GameDriver& game) {
  game.until(to::Start::id);
  return game.takeSounds();
}

TEST(SettingSwitches, EachSilencesExactlyItsOwnSoundsAtOnceAndAfterARestart) {
  Playtest everything;
  const std::vector<std::string> usual = heardUpToTheTitle(everything);
  // Both kinds must occur in a normal run, or leaving them out would change nothing and the
  // comparison at the end would prove nothing.
  ASSERT_THAT(usual, testing::Contains("sound_bgm/hanamatsuri.wav"));
  ASSERT_THAT(usual, testing::Contains("sound_system/hyoshigi.wav"));

  const struct {
    const char* control;
    std::string_view silenced;
    std::vector<std::string> click;
  } switches[] = {{"se_on_def_11840", "sound_system/", {}},
                  {"bgm_on_def_11840", "sound_bgm/", {"sound_system/click.wav"}}};
  for (const auto& [control, silenced, click] : switches) {
    SCOPED_TRACE(control);
    Playtest game;
    game.enter(to::Setting{});
    game.go(control);
    // Throws away what was heard up to the switch, so that only the next press is judged. It
    // clicks with the music off and is silent with the effects off.
    game.takeSounds();
    game.press("review_def_11840");
    EXPECT_EQ(game.takeSounds(), click);

    game.suspend();
    GameDriver next({.documents = game.documents()});
    // Compares the full lists, so the sounds of the other kind must keep their number and order.
    EXPECT_EQ(heardUpToTheTitle(next), without(usual, silenced));
  }
}

TEST_F(SettingTest, AResetStartsOverButForTheSwitchesAndTheFirstTutorial) {
  cont().mission[1] = GoalMark::achieve;
  services().variables.lists.formDeck.comparator = 3;
  // Entered again so that the screen is built with the achieved mission in place.
  enter(to::Setting{});
  work("bgm_on_def_11840");
  press("dataReset_def_11840");
  // The first question can be refused without loss. A yes leads on to a second message, whose
  // answer starts the game over.
  answer(str::no);
  EXPECT_EQ(cont().money, 777);

  press("dataReset_def_11840");
  answer(str::yes);
  EXPECT_TRUE(sees(str::doReset));
  answer(str::yes);
  EXPECT_EQ(cont().money, 1000);
  // No 7 may be left of the old 777, and the mark for a waiting reward must have gone with the
  // mission.
  EXPECT_FALSE(sees("7") || sees("get_3424") || services().variables.sameQuest);
  EXPECT_TRUE(cont().isFirstTutorialView);
  EXPECT_EQ(services().variables.lists.formDeck.comparator, 3);
  EXPECT_EQ(services().saver.get().setting, (Setting{.SE = true, .BGM = false}));
}

TEST_F(SettingTest, AResetThatCannotBeWrittenSaysSoAndChangesNothing) {
  std::filesystem::remove(documents() + "/data");
  // A folder that is not empty now stands where the data file belongs, so writing the file fails.
  std::filesystem::create_directories(documents() + "/data/obstacle");
  press("dataReset_def_11840");
  answer(str::yes);
  EXPECT_TRUE(sees(str::resetFailed));
  EXPECT_EQ(cont().money, 777);
  EXPECT_TRUE(services().variables.sameQuest);
}

TEST_F(SettingTest, TheReviewCountsOnceAndTheMailIsAddressed) {
  press("review_def_11840");
  EXPECT_EQ(cont().mission, (GoalMarks{{9, GoalMark::achieve}}));
  // A reward already taken must not fall back to achieved, or a second press on review would pay
  // again. The page itself opens both times.
  cont().mission[9] = GoalMark::taken;
  press("review_def_11840");
  EXPECT_EQ(cont().mission[9], GoalMark::taken);
  press("mailForm_def_11840");
  const std::string_view review = appURL("Android").review;
  EXPECT_THAT(takeOpened(), ElementsAre(review, review, toMailtoURL(feedbackMail())));
}

TEST_F(SettingTest, OnlyTheFullTutorialCountsAsRead) {
  services().navigator.showOverlay(to::Tutorial{.isLightTutorial = true});
  settle();
  // The dots tell the two tutorials apart: 4 pages in the light one, 22 in the full one. Only the
  // latter marks mission 2.
  EXPECT_EQ(find(dot).size(), 4u);
  EXPECT_TRUE(cont().mission.empty());
  work("tab_peke_def_6038");

  work("tutorial_def_11840");
  EXPECT_EQ(find(dot).size(), 22u);
  EXPECT_EQ(cont().mission, (GoalMarks{{2, GoalMark::achieve}}));
  EXPECT_TRUE(sees("get_3424"));
  drag({300, 90}, {200, 90});
  settle();
  EXPECT_TRUE(sees("img/tutorial/2_366144.png") && !sees("img/tutorial/1_366144.png"));
}

TEST_F(SettingTest, TheHeaderComesBackHoweverTheTutorialIsLeft) {
  // Leaves once by the tutorial's own closing control and once by a menu button, with the header
  // hidden in between.
  for (const char* wayOut : {"tab_peke_def_6038", "gacha_def_7856"}) {
    work("tutorial_def_11840");
    ASSERT_FALSE(sees(header));
    work(wayOut);
    EXPECT_TRUE(sees(header) && overlay().empty()) << wayOut;
  }
  work("setting_def_7856");
  EXPECT_EQ(scene(), to::Setting::id);
}

}  // namespace
}  // namespace pelloran
