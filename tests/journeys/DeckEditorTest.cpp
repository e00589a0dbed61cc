/*
 * Plays through the deck editor by touch and compares the decks in the saved state with what the
 * screen shows. The fixture fills two decks before a test enters the editor; from then on a test
 * focuses a slot, picks a fighter from the list, or uses the buttons. The last test follows the
 * way through a quest and a trial fight to show where the editor leads back to.
 */
#include "gen/catalog/str.h"
#include "support/Playtest.h"
#include "support/progress.h"

namespace pelloran {
namespace {

constexpr char takeOffButton[] = "takeOff_def_8834", resetButton[] = "reset_def_8834",
               trialButton[] = "confirmDeck_def_8834";

// Fighters "A" and "B" in the first deck, and "B" in the second too.
class DeckEditorTest : public testing::Test, public Playtest {
 protected:
  DeckEditorTest() {
    for (const char* name : {"A", "B", "C"}) giveFighter(cont(), name, "hato");
    cont().deck[1] = {{2, "A"}, {4, "B"}};
    cont().deck[2] = {{1, "B"}};
  }

  // Slots count from 1 and lie 102 apart: slot 5 is at 80 + 4 * 102 = 488.
  void tapSlot(int slot) { tap({80.0 + 102 * (slot - 1), 208}); }

  // The list lies above the deck, so it has the first of that name.
  void pick(std::string_view name) {
    press(name, 1);
    settle();
  }
};

TEST_F(DeckEditorTest, AFighterMovesToTheFocusedSlotOfTheDeckShown) {
  enter(to::FormDeck{});
  tapSlot(2);
  // B leaves slot 4 for slot 2 and A drops out, as a fighter stands only once in a deck. The
  // second deck keeps its own B.
  pick("B");
  EXPECT_EQ(cont().deck[1], (Deck{{2, "B"}}));
  EXPECT_EQ(cont().deck[2], (Deck{{1, "B"}}));

  pick("C");  // the edit took the focus with it
  tapSlot(5);
  // A second tap on the same slot takes the focus away, so the pick that follows changes nothing.
  tapSlot(5);
  pick("C");
  EXPECT_EQ(cont().deck[1], (Deck{{2, "B"}}));

  tapSlot(3);
  // The focus on slot 3 survives the turn to the second deck, where C then lands.
  swipeLeft(208);
  press("C", 1);
  press("A", 1);  // behind the spinner
  settle();
  EXPECT_EQ(cont().deck[2], (Deck{{1, "B"}, {3, "C"}}));
  EXPECT_TRUE(sees("deck_2_4029"));
}

TEST_F(DeckEditorTest, TakeOffEmptiesOneSlotAndResetOneDeck) {
  enter(to::FormDeck{});
  tapSlot(1);
  // Slot 1 is empty, so there is nobody to take off.
  EXPECT_FALSE(sees(takeOffButton));
  tapSlot(4);
  go(takeOffButton);
  EXPECT_EQ(cont().deck[1], (Deck{{2, "A"}}));
  EXPECT_FALSE(sees(takeOffButton));

  go(resetButton);
  EXPECT_TRUE(cont().deck[1].empty());
  EXPECT_EQ(cont().deck[2].size(), 1);

  go(trialButton);
  EXPECT_TRUE(sees(str::noChara));
  answer(str::yes);
  back();
  EXPECT_EQ(scene(), to::Chara::id);
}

TEST_F(DeckEditorTest, TheFifthCucumberRollEarnsItsMission) {
  for (int slot = 1; slot <= 5; ++slot)
    giveFighter(cont(), cont().deck[1][slot] = "roll" + std::to_string(slot), "kappamaki").TS += 1;
  // Slot 5 starts with another fighter, so four rolls are in place and the pick below adds the
  // fifth.
  cont().deck[1][5] = "A";
  enter(to::FormDeck{});
  EXPECT_FALSE(cont().mission.contains(27));
  tapSlot(5);
  pick("roll5");
  EXPECT_TRUE(cont().mission.contains(27));
}

TEST_F(DeckEditorTest, TheShownDeckAndTheWayBackOutlastATrial) {
  services().variables.sameQuest = QuestChoice{1, "1_3", "the third stage"};
  cont().deck[3] = {{1, "C"}};
  enter(to::Quest{});
  go("questSame_def_24840");
  swipeLeft(202);
  go("quickDeck_def_10740");
  EXPECT_TRUE(sees("deck_2_4029"));
  swipeLeft(208);
  go(trialButton);
  ASSERT_EQ(scene(), to::Game::id);
  EXPECT_TRUE(sees("C"));
  EXPECT_FALSE(sees("B"));

  back();
  ASSERT_EQ(scene(), to::FormDeck::id);
  // This leads to deck 4 only if the editor came back from the trial with deck 3 still shown.
  swipeLeft(208);
  back();
  EXPECT_TRUE(sees("the third stage"));
  EXPECT_TRUE(sees("deck_4_4029"));
  back();
  EXPECT_EQ(scene(), to::Quest::id);

  enter(to::FormDeck{});
  back();
  EXPECT_EQ(scene(), to::Chara::id) << "a later visit from the hub is no quick deck";
}

}  // namespace
}  // namespace pelloran
