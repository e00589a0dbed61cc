/*
 * Plays the road from the home screen through the quest list, the deck screen and the battle to
 * its result by touching named controls, then checks the screen and the game record. Where a test
 * needs progress, it builds a Cont first with veteran, clearChapters and arm, and hands it to
 * Player, which launches with it. A restart is a second Player made from the first one's
 * savedCont(). The daily reset is tested the same way, by interrupting the payment of yesterday's
 * tasks.
 */
#include <gmock/gmock.h>

#include "defenseGame/deck/DeckBar.h"
#include "gen/catalog/appURL.h"
#include "gen/catalog/missionCondition.h"
#include "gen/catalog/str.h"
#include "questParam/QuestContentParam.h"
#include "questParam/quests.h"
#include "support/Playtest.h"
#include "support/progress.h"

namespace pelloran {
namespace {

constexpr char questButton[] = "quest_def_24864", sameButton[] = "questSame_def_24840",
               bonusButton[] = "bonus_def_24840", challengeButton[] = "challenge_def_14840",
               okButton[] = "ok_def_8834", closeAd[] = "pekeInCircle_def_4040", clearMark[] = "clear_4025",
               padlock[] = "lock_close_4040";

const UnixTime noon = toUnixTime({.year = 2026, .month = 1, .day = 10, .hour = 12});
constexpr UnixTime day = 24 * 60 * 60;

// Has seen the tutorial, the battle's help and today's daily tasks.
Cont veteran() {
  Cont cont = freshCont();
  cont.isFirstTutorialView = true;
  // Must stay on the day of the launch: withUnclaimedTasks moves it back a whole day, and that is
  // what brings up the daily reset.
  cont.historyTime = noon - 60;
  cont.mission = {{1, GoalMark::taken}, {7, GoalMark::taken}};
  return cont;
}

// Marks the stages of chapters 1 to `last`, both included, and grants nothing else that a win
// would bring.
void clearChapters(Cont& cont, int last) {
  for (int number = 1; number <= last; ++number) {
    for (const QuestSContent& stage : QuestContentParam::chapter(number).param)
      cont.questS_clear.insert(stage.questS_id);
  }
}

// Five fighters that nothing stands up to.
void arm(Cont& cont) {
  cont.money = 10'000;
  cont.queen.maxHP = g::highestQueenMaxHP;
  for (int slot = 1; slot <= g::charaDeckTotal; ++slot) {
    // The assignment inside the call gives the deck slot and the fighter the same id, so slot 1
    // holds "hero1". This replaces whoever was in deck 1.
    CharaRecord& fighter = giveFighter(cont, cont.deck[1][slot] = "hero" + std::to_string(slot), "kappamaki");
    fighter.HP = g::highestAllyMaxHP;
    fighter.PW = g::highestAllyPower;
    fighter.SP = g::highestAllySpeed;
  }
}

// The constructors launch at once, so a test has to finish its Cont before it makes a Player.
class Player : public Playtest {
 public:
  explicit Player(const Cont& saved, UnixTime time = noon) : Playtest(saved, time) { launch(); }
  Player() { launch(); }

  // The list shows four chapters to a page: chapter 4 needs no swipe, chapter 10 two and chapter
  // 16 three. The count starts from the first page, and the list keeps its page, so it must not
  // have been left on a later one.
  void openChapter(int number) {
    go(questButton);
    for (int page = 1; page * 4 < number; ++page) swipeLeft(120);
    go(std::to_string(number) + "_9261");
  }

  // Both numbers count from 1. The stage is touched by the name that the list shows for it.
  void openStage(int chapter, int stage) {
    openChapter(chapter);
    go(QuestContentParam::chapter(chapter).param.at(stage - 1).questViewName);
  }

  // Keeps sending everyone out, and leaves the result.
  void fight() {
    until(to::Game::id);
    // The limit on rounds keeps a battle that is never decided from looping for ever.
    for (int round = 0; round < 300 && !sees(okButton); ++round) {
      for (int slot = 1; slot <= g::charaDeckTotal; ++slot)
        drag(DeckBar::slotCentre(slot), DeckBar::slotCentre(slot) + Point{30, 0}, 100);
      wait(500);
    }
    wait(2000);
    go(okButton);
    wait(1000);
  }

  void dismissAd() {
    // An ad does not have to follow a battle, so its absence is no failure.
    if (sees(closeAd)) go(closeAd);
  }
};

TEST(MainRoad, ANewcomerWinsTheFirstStageAndFindsItKeptAfterARestart) {
  Player player;
  player.press(questButton);  // too early: the tutorial is on its way
  player.until(to::Tutorial::id);
  player.go("tab_peke_def_6038");
  player.go(sameButton);
  player.go(bonusButton);
  ASSERT_EQ(player.scene(), to::Quest::id);
  ASSERT_FALSE(player.services().dialogs.isShow());

  player.openStage(1, 1);
  player.go(challengeButton);
  player.wait(2000);
  ASSERT_EQ(player.scene(), to::SelectedDandK::id) << "the help picture waits for a tap";
  player.tap({284, 160});
  player.fight();
  player.dismissAd();
  ASSERT_EQ(player.scene(), to::Quest::id);
  // Compares the whole record, so a change in another of its fields would fail too.
  ASSERT_EQ(player.cont().winLose, (WinLose{.win = 1}));

  player.go(sameButton);
  EXPECT_TRUE(player.sees("くだものの乱　その1"));
  player.back();
  EXPECT_EQ(player.scene(), to::Quest::id);

  player.suspend();  // as closing the window does
  // Starts at the moment the first game stopped, so no change of day can touch the money between
  // the two.
  Player restarted(player.savedCont(), player.platform().now());
  EXPECT_EQ(restarted.cont().money, player.cont().money);
  restarted.settle();
  EXPECT_EQ(restarted.overlay(), "");
  restarted.openChapter(1);
  EXPECT_EQ(restarted.find(clearMark).size(), 1);
}

// In each row `prepare` edits the save before the launch, `approach` walks to the screen, and
// touching `control` must bring up `notice`.
TEST(MainRoad, EveryRefusalShowsItsNoticeAndChangesNothing) {
  const struct {
    const char* what;
    std::function<void(Cont&)> prepare;
    std::function<void(Player&)> approach;
    std::string_view control, notice;
  } cases[] = {
      {"an empty deck, before the fee", [](Cont& cont) { cont.money = 0; },
       [](Player& player) {
         player.openStage(10, 1);
         // Turns to a deck with nobody in it. With no money either, two refusals apply, and the
         // expected notice shows that the deck is checked before the fee.
         player.swipeLeft(202);
       },
       challengeButton, str::noChara},
      {"five on a stage for three", arm, [](Player& player) { player.openStage(16, 5); }, challengeButton,
       str::ooiChara},
      {"one short of the fee", [](Cont& cont) { cont.money = questParam("10_1").questMoney - 1; },
       [](Player& player) { player.openStage(10, 1); }, challengeButton, str::tarinaiMoney},
      {"a stage with a full bag", [](Cont& cont) { fillBag(cont, g::itemKeepLimit); },
       [](Player& player) { player.openChapter(1); }, "くだものの乱　その2", str::ooiItem},
      {"a bonus stage with a full bag",
       [](Cont& cont) {
         fillBag(cont, g::itemKeepLimit);
         // With a ticket in hand, the full bag is what stands in the way.
         cont.bonusTicketItem = 1;
       },
       [](Player&) {}, bonusButton, str::ooiItem},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Cont saved = veteran();
    // Enough to open chapter 16, the furthest that a row goes.
    clearChapters(saved, 15);
    each.prepare(saved);
    Player player(saved);
    each.approach(player);
    // Taken on arrival and not before the launch, because launching can itself add to the record,
    // as mission 21 shows in the next test.
    const Cont before = player.cont();
    const std::string screen = player.scene();
    // The second attempt shows that answering the notice leaves the control working.
    for (int attempt = 0; attempt < 2; ++attempt) {
      player.go(each.control);
      ASSERT_TRUE(player.sees(each.notice));
      player.answer(str::yes);
    }
    EXPECT_EQ(player.scene(), screen);
    EXPECT_TRUE(player.cont() == before);
  }
}

TEST(MainRoad, ChaptersOpenAsOthersAreClearedAndTheListKeepsItsPage) {
  Cont saved = veteran();
  clearChapters(saved, 2);
  // Leaves chapter 1 complete and chapter 2 one stage short, hence the single clear mark below.
  saved.questS_clear.erase("2_3");
  Player player(saved);
  // veteran sets missions 1 and 7 alone, so this one was added by the launch.
  EXPECT_TRUE(player.cont().mission.contains(21));
  player.go(questButton);
  EXPECT_EQ(player.find(clearMark).size(), 1);
  ASSERT_EQ(player.find(padlock).size(), 1) << "the fourth needs all of the second";
  player.go(padlock);
  EXPECT_EQ(player.scene(), to::QuestL::id);

  player.go("3_9261");
  player.go("カピバラ街道　その4");
  player.back();
  EXPECT_TRUE(player.sees("カピバラ街道　その1"));
  player.back();
  player.swipeLeft(120);
  player.back();
  player.go(questButton);
  // Four padlocks belong to the second page, chapters 5 to 8. The first page would show one, so
  // the list has come back where it was left.
  EXPECT_EQ(player.find(padlock).size(), 4);
}

TEST(MainRoad, TheShownDeckAndTheTappedAttackGoIntoBattle) {
  Cont saved = veteran();
  saved.releaseKamehameha = 2;
  giveFighter(saved, "はとこ", "hato");
  // The fighter is in this deck alone, so seeing the name in battle proves which deck went in.
  saved.deck[2] = {{3, "はとこ"}};
  Player player(saved);
  player.openStage(1, 1);
  player.tap({109, 126});
  player.tap({159, 126});  // still locked
  player.swipeLeft(202);
  player.go(challengeButton);
  player.until(to::Game::id);
  EXPECT_TRUE(player.sees("はとこ"));
  EXPECT_EQ(player.savedCont().selectedDeckNum, 2);
  // The tap on the locked attack must not have replaced the choice made by the tap before it.
  EXPECT_THAT(player.savedCont().queen.kamehamehaType, testing::StartsWith("020"));
}

// The tickets go 2, 2, 1, 0: declining at the door is free, entering and giving up costs one, and
// so does playing.
TEST(MainRoad, ABonusStageCostsOnePloverWhetherOrNotItIsPlayed) {
  Cont saved = veteran();
  arm(saved);
  saved.bonusTicketItem = 2;
  Player player(saved);
  player.go(bonusButton);
  player.answer(str::no);
  EXPECT_EQ(player.cont().bonusTicketItem, 2);

  player.go(bonusButton);
  player.answer(str::yes);
  player.back();
  player.answer(str::no);
  EXPECT_EQ(player.scene(), to::SelectedDandK::id);
  player.back();
  player.answer(str::yes);
  EXPECT_EQ(player.cont().bonusTicketItem, 1);

  player.go(bonusButton);
  player.answer(str::yes);
  player.go(challengeButton);
  player.fight();
  player.dismissAd();
  EXPECT_EQ(player.savedCont().bonusTicketItem, 0);
  EXPECT_EQ(player.cont().winLose.win, 1);
  player.go(sameButton);
  EXPECT_EQ(player.scene(), to::Quest::id) << "a bonus stage is never the same quest";
}

TEST(MainRoad, SharingOpensThePostAndLeavesTheScreenUsable) {
  Player player(veteran());
  player.go("twitter_def_3535");
  EXPECT_THAT(player.takeOpened(), testing::ElementsAre(appURL("Android").sharePost()));
  player.go(questButton);
  EXPECT_EQ(player.scene(), to::QuestL::id);
}

TEST(MainRoad, TheLastStageLeadsThroughTheEndingBackHome) {
  Cont saved = veteran();
  // Opens chapter 19, whose first stage leads to the ending instead of the quest screen.
  clearChapters(saved, 18);
  arm(saved);
  Player player(saved);
  player.openStage(19, 1);
  player.go(challengeButton);
  player.fight();
  ASSERT_EQ(player.scene(), to::Movie::id);
  player.until("backToGame_def_14055");
  player.go("backToGame_def_14055");
  player.go(sameButton);
  EXPECT_EQ(player.scene(), to::SelectedDandK::id);
}

// Two tasks that pay money were done yesterday and not claimed; a third was.
Cont withUnclaimedTasks() {
  Cont cont = veteran();
  cont.historyTime = noon - day;
  cont.dairy = {{3, GoalMark::achieve}, {5, GoalMark::achieve}, {6, GoalMark::taken}};
  return cont;
}

TEST(DailyReset, PaysExactlyOnceWhereverTheGameIsInterrupted) {
  // Tasks count from 1 and the table from 0, so tasks 3 and 5 are entries 2 and 4. Task 6 was
  // already claimed and adds nothing.
  const Money paid = withUnclaimedTasks().money + str::dairyMissionCondition[2].reword.money +
                     str::dairyMissionCondition[4].reword.money;
  // The empty history ends the first game with its notice still unanswered.
  const std::vector<std::string> histories[] = {
      {}, {"answer"}, {"suspend"}, {"suspend", "answer", "suspend"}, {"answer", "suspend"}};
  for (const auto& history : histories) {
    SCOPED_TRACE(testing::PrintToString(history));
    Player player(withUnclaimedTasks());
    player.until(str::payReword, 1000);
    for (const std::string& event : history) {
      if (event == "answer") {
        player.answer(str::yes);
      } else {
        player.suspend();
        player.resume();
      }
      EXPECT_EQ(player.cont().money, paid);
    }

    // Ten minutes later is still the same day, so no further reset is due. The notice may return
    // if it was not answered, but the money must not grow again.
    Player restarted(player.savedCont(), noon + 600);
    if (restarted.services().dialogs.isShow()) restarted.answer(str::yes);
    EXPECT_EQ(restarted.cont().money, paid);
    EXPECT_TRUE(restarted.cont().dairy.empty());
  }
}

TEST(DailyReset, ItsNoticeWaitsForTheAdThatWouldHideItsAnswer) {
  // A plain Playtest, because the test enters its screens directly and has to put the ad up before
  // the one that gives the notice.
  Playtest game(withUnclaimedTasks(), noon);
  game.enter(to::Setting{});
  game.services().interstitial.show();
  game.enter(to::Quest{});
  EXPECT_FALSE(game.sees(str::payReword));
  game.press(closeAd);
  game.answer(str::yes);
  EXPECT_GT(game.cont().money, withUnclaimedTasks().money);
}

}  // namespace
}  // namespace pelloran
