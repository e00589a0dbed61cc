// The three battles in which nothing is at stake.
#include <gmock/gmock.h>

#include "defenseGame/chara/Enemy.h"
#include "kamehamehaParam/kamehamehaTypeParam.h"
#include "script/rules/goals.h"
#include "support/Arena.h"

namespace pelloran {
namespace {

constexpr Point miniBackButton{25, 208};
constexpr Point backButton{43, 250};

class Practice : public testing::Test, public Arena {
 protected:
  // A battle takes the back key, the loaded sounds and the banner away from the menus, and its
  // exit has to give all three back.
  void expectMenusRestored() {
    EXPECT_TRUE(services().isBackKeyOK);
    EXPECT_EQ(services().sounds.loaded(), Sounds::Catalogue::sound_system);
    EXPECT_TRUE(sees("img/adBack_56850.png"));
  }
};

TEST_F(Practice, TheTrialMarksItsMissionAndSparesAnExplodedBomb) {
  setDeck({"zb_kyosha"});
  // The copy is taken before the start and gets only the mission's mark, so the comparison below
  // fails if the trial saves anything else, such as the loss of the exploded bomb.
  Cont expected = cont();
  rules::mark(expected, rules::Mission::tryDeck);
  start("confirm");
  EXPECT_FALSE(sees("pause_def_5540") || sees("back_game_56836") || sees("img/adBack_56850.png"));
  EXPECT_EQ(platform().audio.music(), "");

  EXPECT_FALSE(playOut(600)) << "not even a deck that is wiped out ends it";
  EXPECT_TRUE(field().fieldAllies.empty() && field().shotsFired == 2);
  suspend();
  resume();
  EXPECT_FALSE(services().dialogs.isShow());
  EXPECT_TRUE(savedCont() == expected);

  tap(miniBackButton);
  // A second tap while the scene is already leaving must change nothing.
  tap(miniBackButton);
  until(to::FormDeck::id, 1000);
  EXPECT_EQ(cont().winLose.battles(), 0);
  expectMenusRestored();
}

TEST_F(Practice, ThePreviewSavesNothingAndItsHostMayEndItAtOnce) {
  cont().money = 5;
  int endings = 0;
  // The host dismisses the game from inside the game's own call. The count after a further wait
  // shows that the call is not repeated.
  embed(previewGameParam(cont(), "f002", [&] {
    dismiss();
    ++endings;
  }));
  sendOut(1);
  EXPECT_TRUE(runUntil([this] { return field().shotsFired > 0; }));
  tap(miniBackButton);
  wait(1000);
  EXPECT_EQ(endings, 1);
  // The live game holds 5 and the saved one does not, so the preview wrote nothing on its way out.
  EXPECT_NE(savedCont().money, 5);
  expectMenusRestored();
}

TEST(Preview, BlowsLandAlikeWhileItsViewSlides) {
  const auto woundsOf = [](const OrgId& fighter, double slide) {
    Arena arena;
    arena.embed(previewGameParam(arena.cont(), fighter, {}));
    arena.sendOut(1);
    arena.game().view().to({.y = slide, .time = 600, .iterations = forEver});
    std::vector<int> wounds;  // the HP of everyone together, whenever it changes
    for (int frame = 0; frame < 1200; ++frame) {
      arena.tick();
      int total = 0;
      arena.field().forEachWalker([&](const Walker& walker) { total += walker.HP().value_or(0); });
      // Only changes are recorded, so totals of 90, 90, 80 become 90, 80, and two runs are
      // compared by their blows and not by their frames.
      if (wounds.empty() || wounds.back() != total) wounds.push_back(total);
    }
    return wounds;
  };
  for (const char* fighter : {"f001", "f002"}) {
    const std::vector<int> atRest = woundsOf(fighter, 0);
    // Two runs without wounds would be equal too, hence the least length.
    EXPECT_GT(atRest.size(), 4U) << fighter;
    EXPECT_EQ(woundsOf(fighter, 50), atRest) << fighter;
  }
}

TEST_F(Practice, TheDemonstrationFiresEachReleasedAttackFromItsBeginning) {
  const std::map<std::string_view, int> shotCounts{
      {"010_bomb", 1},    {"020_boxer", 27},       {"030_bakugekiki", 8}, {"040_bazooka", 3},
      {"050_UFO", 17},    {"060_tank", 3},         {"070_magician", 35},  {"080_bazTank", 8},
      {"090_boxer2", 46}, {"100_bakugekiki2", 31},
  };
  cont().releaseKamehameha = 10;
  startDemonstration();
  for (const KamehamehaTypeRow& row : kamehamehaTypeParam()) {
    SCOPED_TRACE(row.type);
    const std::string icon = std::string(row.type) + "_4040";
    press(icon);
    tick(35);
    press(icon);
    EXPECT_LE(field().allyShots.size(), 1U) << "the earlier shots vanish";
    // Shots in the air after the second press belong to the new run, so they are taken off the
    // count before it. With 5 fired and 1 in flight, before is 4, and the difference at the end
    // covers the whole new run.
    const int before = field().shotsFired - static_cast<int>(field().allyShots.size());
    ASSERT_TRUE(runUntil([this] { return !game().level().launchPad().isEnabled(); }));
    EXPECT_EQ(field().shotsFired - before, shotCounts.at(row.type));
    EXPECT_TRUE(sees(row.viewName));
    EXPECT_EQ(find("focus_4040").size(), 1U);
  }
  tap(backButton);
  until(to::Queen::id, 1000);
  expectMenusRestored();
}

TEST_F(Practice, ALockedAttackCannotBeDemonstrated) {
  startDemonstration();
  EXPECT_EQ(find("lock_close_4040").size(), 9U);
  press("lock_close_4040");
  EXPECT_FALSE(game().level().launchPad().isEnabled());
}

}  // namespace
}  // namespace pelloran
