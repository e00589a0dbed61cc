#include <gmock/gmock.h>

#include <set>

#include "script/HelpText.h"
#include "support/Playtest.h"
#include "support/progress.h"

namespace pelloran {
namespace {

TEST(QuestHome, EveryTipComesUpAndFitsTheBubble) {
  Playtest game;
  std::set<std::string> unseen(helpTexts().begin(), helpTexts().end());
  EXPECT_EQ(unseen.size(), 43);
  for (int visit = 0; visit < 1000 && !unseen.empty(); ++visit) {
    game.enter(to::Quest{});
    for (const Sighting& seen : game.sightings()) {
      if (!unseen.erase(seen.name)) continue;
      EXPECT_LT(seen.bounds.height(), 100) << "had to be shrunk: " << seen.name;
    }
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

TEST(DeckPager, OpensOnTheSelectedDeckAndForgetsAnExplodedBomb) {
  Playtest game;
  giveFighter(game.cont(), "bomb", "zb_hijo");
  game.cont().deck[4] = {{1, "exploded"}, {2, "bomb"}};
  game.cont().selectedDeckNum = 4;
  game.enter(to::SelectedDandK{.quest = {1, "1_1", "stage"}});
  EXPECT_TRUE(game.sees("deck_4_4029"));
  EXPECT_EQ(game.find("empty_ns_10040").size(), 4);
  EXPECT_EQ(game.find("--").size(), 1) << "a bomb has no HP";
  EXPECT_EQ(game.cont().deck[4], (Deck{{2, "bomb"}}));
}

}  // namespace
}  // namespace pelloran
