/*
 * Checks what the quest screens show by reading the names and bounds of the drawn pieces. The
 * quest home is entered again and again until its tips have all turned up, the stage details are
 * built alone in a Sandbox and read back as one line of text, and the deck pager is opened through
 * a whole Playtest with a prepared Cont. Decks and equipment must be set before the scene is
 * entered.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "charaBoneParam/cast.h"
#include "questParam/quests.h"
#include "script/HelpText.h"
#include "script/WeatherAllyLimit.h"
#include "support/Playtest.h"
#include "support/progress.h"

namespace pelloran {
namespace {

TEST(QuestHome, EveryTipComesUpAndFitsTheBubble) {
  constexpr double lineHeight = 17.6;
  Playtest game;
  std::set<std::string> unseen(helpTexts().begin(), helpTexts().end());
  // The set drops duplicates, so two equal tips would fail here as well as a missing one.
  EXPECT_EQ(unseen.size(), 43);
  // One visit need not show a new tip, hence the many rounds. The limit ends the loop if a tip
  // never comes, and the check after it prints which.
  for (int visit = 0; visit < 1000 && !unseen.empty(); ++visit) {
    game.enter(to::Quest{});
    for (const Sighting& seen : game.sightings()) {
      // Erasing gives 0 for a name that is no tip or was met before, so each tip is measured once.
      if (!unseen.erase(seen.name)) continue;
      const double lines = 1 + static_cast<double>(std::ranges::count(seen.name, '\n'));
      // A tip with one line break should be about 35.2 high and may lie between 26.4 and 44. One
      // wrapped line more adds 17.6 and falls outside.
      EXPECT_NEAR(seen.bounds.height(), lines * lineHeight, lineHeight / 2)
          << "wraps or is shrunk: " << seen.name;
    }
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

// From left to right, with a space between two values.
std::string readStrip(std::string_view questS_id) {
  Sandbox box;
  WeatherAllyLimit(box.root(), questParam(questS_id), {300, 100});
  std::vector<Sighting> marks = box.sightings();
  marks.erase(marks.begin());  // the back
  std::ranges::sort(marks, {}, [](const Sighting& mark) { return mark.bounds.left; });
  std::string line;
  // Starting at the first mark's own left edge keeps a space from opening the line.
  double end = marks.front().bounds.left;
  for (const Sighting& mark : marks) {
    // Marks that touch belong to one value and are joined. After a mark ending at 120, one
    // starting at 120.5 joins on, while one starting at 125 gets a space.
    line += (mark.bounds.left > end + 1 ? " " : "") + mark.name;
    end = mark.bounds.right;
  }
  return line;
}

TEST(StageDetails, ShowFeeMoneyLimitCountAndWeather) {
  const int purses = 5 * getCharaTypeParam("e_gamaguchi_M").money.value();
  const std::pair<std::string_view, std::string> cases[] = {
      {"bonus_manimani", "0 " + std::to_string(purses) + " 5 5 weather_sunny_1818"},
      {"12_1", "0 [0-9]+ 5 4 weather_rain_1818"},  // one of its enemies carries no money
      {"16_5", "240 [0-9]+ 3 11 weather_sunny_1818"},
      {"19_1", "1800 [0-9]+ 5 9 weather_sunny_1818"},
  };
  // The whole line has to match, not just a part of it. Where the money is written as a pattern,
  // any number will do.
  for (const auto& [id, line] : cases) EXPECT_THAT(readStrip(id), testing::MatchesRegex(line)) << id;
}

TEST(DeckPager, OpensOnTheSelectedDeckAndForgetsAnExplodedBomb) {
  Playtest game;
  giveFighter(game.cont(), "bomb", "zb_hijo");
  // Only "bomb" has a record in chara, so slot 1 points at nobody. Entering the scene removes it,
  // which leaves four of five slots empty.
  game.cont().deck[4] = {{1, "exploded"}, {2, "bomb"}};
  game.cont().selectedDeckNum = 4;
  game.enter(to::SelectedDandK{.quest = {1, "1_1", "stage"}});
  EXPECT_TRUE(game.sees("deck_4_4029"));
  EXPECT_EQ(game.find("empty_ns_10040").size(), 4);
  EXPECT_EQ(game.find("--").size(), 1) << "a bomb has no HP";
  EXPECT_EQ(game.cont().deck[4], (Deck{{2, "bomb"}}));
}

TEST(DeckPager, AddsAnItemsWholeBonusButStopsAtTheFloors) {
  Playtest game;
  Cont& cont = game.cont();
  giveItem(cont, "feather", "akaiHane");  // speed +240
  giveItem(cont, "briefs", "brief");      // HP +40, power -40, speed -40
  cont.chara.at("f001").SP = 490;
  cont.chara.at("f001").EI = "feather";
  cont.chara.at("f002").EI = "briefs";
  // The third starter has power 30 and speed 30, which would spoil the count of "30" below.
  cont.deck[1].erase(3);
  game.enter(to::SelectedDandK{.quest = {1, "1_1", "stage"}});
  // 490 + 240 = 730 is shown in full, with no upper bound applied here.
  for (const char* value : {"730", "100"}) EXPECT_TRUE(game.sees(value)) << value;
  EXPECT_EQ(game.find("30").size(), 3) << "the pawn's HP and power, and the roll's speed";
}

}  // namespace
}  // namespace pelloran
