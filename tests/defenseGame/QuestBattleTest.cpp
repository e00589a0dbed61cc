// Whole battles, played by touches from their screen to the way out.
#include <gmock/gmock.h>

#include <sstream>

#include "defenseGame/chara/Ally.h"
#include "defenseGame/chara/Boss.h"
#include "defenseGame/chara/Enemy.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/str.h"
#include "questParam/QuestContentParam.h"
#include "questParam/quests.h"
#include "support/Arena.h"

namespace pelloran {
namespace {

using enum BattleResult::Outcome;
using enum BattleResult::Cause;

constexpr char pauseButton[] = "pause_def_5540";
constexpr char okButton[] = "ok_def_8834";

// Where everyone and everything is, down to their poses, and how they fare.
std::string portrait(const Field& field) {
  std::ostringstream out;
  // Seventeen digits tell any two doubles apart, so equal texts mean equal positions to the last
  // bit.
  out.precision(17);
  field.forEachWalker([&](const Walker& walker) {
    const Bounds pose = walker.bone().stageBounds();
    out << walker.id() << ' ' << walker.body().x() << ' ' << walker.HP().value_or(0) << ' ' << pose.left
        << ' ' << pose.top << ' ' << pose.right << '\n';
  });
  field.forEachShot([&](const Shot& shot) { out << shot.body().x() << ' ' << shot.body().y() << '\n'; });
  out << field.shotsFired << ' ' << field.spoils.getMoney;
  return out.str();
}

void leaveByOk(Arena& arena, SceneId expected) {
  arena.until(okButton);
  arena.press(okButton);
  arena.until(expected, 3000);
  EXPECT_EQ(arena.services().sounds.loaded(), Sounds::Catalogue::sound_system);
}

class QuestBattle : public testing::Test, public Arena {};

TEST_F(QuestBattle, TheFirstStageIsWonByTheStartingDeck) {
  start("1_1");
  EXPECT_THAT(platform().audio.music(), testing::HasSubstr("ninjutu"));
  EXPECT_FALSE(services().isBackKeyOK);
  // The gunner stays behind, where it can shoot.
  sendOut(3);
  wait(1000);
  stop(3);
  ASSERT_EQ(playOut(), (BattleResult{win, zenmetsu, true}));

  const Spoils spoils = field().spoils;
  EXPECT_GT(spoils.getMoney, 4 * 50);
  until("you_win_480100");
  EXPECT_EQ(platform().audio.music(), "");
  EXPECT_EQ(savedCont().winLose.win, 0) << "the result waits for the next save point";

  // Suspending is the next save point. Since the battle is already decided, coming back asks no
  // question, unlike a suspension in mid-fight.
  suspend();
  resume();
  EXPECT_FALSE(services().dialogs.isShow());
  const Cont saved = savedCont();
  // The win pays half as much again as was picked up: 250 collected would add 375 to the 1000 in
  // hand.
  EXPECT_EQ(saved.money, 1000 + spoils.getMoney * 3 / 2);
  EXPECT_EQ(saved.gachaItem + saved.evolutionItem + saved.bonusTicketItem + saved.item.size(),
            spoils.items.size());
  EXPECT_EQ(saved.winLose, (WinLose{1, 0}));
  EXPECT_THAT(saved.questS_clear, testing::ElementsAre("1_1"));
  EXPECT_THAT(saved.mission, testing::ElementsAre(testing::Pair(1, GoalMark::achieve)));
  EXPECT_THAT(saved.dairy, testing::ElementsAre(testing::Pair(1, GoalMark::achieve)));
  EXPECT_EQ(saved.dairyWins, 1);
  for (const DroppedItem& drop : spoils.items) {
    // Names such as gachaItem stand for counters, not for things in the item table, so they have
    // no library mark to check.
    if (drop.itemType.ends_with("Item")) continue;
    EXPECT_EQ(saved.library.item.at(itemAsset(drop.itemType).libNum), LibraryMark::isNew) << drop.itemType;
  }
  EXPECT_EQ(services().heading.get(Heading::Kind::money), saved.money);

  until(okButton);
  EXPECT_TRUE(sees("way_win_zenmetsu_11156") && sees("queenNodamage_12371"));
  EXPECT_FALSE(field().satan->bone()) << "the fortress has sunk";
  leaveByOk(*this, to::Quest::id);
}

TEST(LostBattle, CostsOnlyTheFeeHoweverItIsLost) {
  const auto standBy = [](Arena& arena) { arena.until("you_lose_480100", 300000); };
  const auto fight = [](Arena& arena) { arena.playOut(); };
  const auto withdraw = [](Arena& arena) {
    arena.runUntil([&] { return arena.field().fieldEnemies.size() == 2; });
    arena.press(pauseButton);
    arena.answer(str::yes);
  };
  const struct {
    const char* stage;
    void (*play)(Arena&);
    const char* causePicture;
  } cases[] = {
      {"1_1", standBy, "way_lose_rakujo_11156"},
      {"1_1", withdraw, "way_lose_evacuate_11156"},
      {"12_1", fight, "way_lose_zenmetsu_11156"},
  };
  for (const auto& [stage, play, causePicture] : cases) {
    SCOPED_TRACE(causePicture);
    Arena arena;
    arena.cont().money = 100000;
    // Copied before the start, so the fee and the lost battle are the only changes allowed.
    // Comparing the whole of it also shows that the fighters come out of the defeat with nothing
    // lost.
    Cont expected = arena.cont();
    arena.start(stage);
    EXPECT_TRUE(arena.savedCont() == expected) << "the start is a save point";
    play(arena);
    arena.until(causePicture, 6000);
    expected.money -= questParam(stage).questMoney;
    ++expected.winLose.lose;
    EXPECT_TRUE(arena.cont() == expected);
    leaveByOk(arena, to::Quest::id);
  }
}

TEST_F(QuestBattle, TheLastStageLeadsToTheEnding) {
  setDeck({"sankaku", "hato", "pinkDen", "paseriChan", "suzume"});
  trainToTheLimit();
  cont().money = 1000000;
  start("19_1");
  EXPECT_THAT(platform().audio.music(), testing::HasSubstr("da.wav"));
  ASSERT_TRUE(playOut().value().isWin());
  leaveByOk(*this, to::Movie::id);
  EXPECT_FALSE(services().isBackKeyOK);
}

TEST_F(QuestBattle, APauseAtAnyMomentFreezesTheFieldUntilItsAnswer) {
  setDeck({"kappamaki", "paseriChan", "suzume", "pinkDen", "fu"});
  cont().queen.kamehamehaType = "070_magician";
  for (auto& [id, fighter] : cont().chara) fighter.HP = 900;
  start("4_5");
  for (int round = 0; round < 40 && !playOut(1); ++round) {
    // Every fifth round calls one slot home, in turn: round 0 slot 1, round 10 slot 3, round 20
    // slot 5, round 25 slot 1 again.
    if (round % 5 == 0) callHome(round / 5 % 5 + 1);
    if (round % 2 == 0) {
      press(pauseButton);
    } else {
      // The second suspension finds the question already open and must not open another, which the
      // count of one below checks.
      for (int times = 0; times < 2; ++times) {
        suspend();
        resume();
      }
    }
    tick();
    ASSERT_TRUE(platform().audio.isMusicPaused());
    const std::string frozen = portrait(field());
    tick(15);
    ASSERT_EQ(portrait(field()), frozen) << "round " << round;
    ASSERT_EQ(find(str::pullOut).size(), 1U) << "round " << round;
    press(str::no);
    // The gap runs from 8 to 14 frames, so the pauses do not settle into one rhythm with the
    // fight.
    tick(8 + round % 7);
    ASSERT_FALSE(platform().audio.isMusicPaused());
  }
  EXPECT_GT(field().shotsFired, 50) << "the fight went on between the pauses";
}

TEST_F(QuestBattle, CanBeTornDownAtAnyMoment) {
  setDeck({"kappamaki", "zb_konbi", "paseriChan"});
  const auto bomb = cont().chara.at("slot2");
  // The step grows with the count: 0 to 6 one by one, then 8, 10, 12, 15 and so on, which looks
  // closest at the first frames.
  for (int frames = 0; frames < 640; frames += 1 + frames / 6) {
    // A bomb that explodes may take its record with it, so a copy is put back before each start.
    // operator[] inserts it anew where it is gone.
    cont().chara["slot2"] = bomb;
    embed(questOf({{"e_muscat", "e_shiitake"}}));
    for (int slot = 1; slot <= 3 && slot <= frames; ++slot) sendOut(slot);
    tick(frames / 2);
    callHome(1);
    if (frames % 2 == 0) game().level().setEvacuate();
    tick(frames / 2);
    dismiss();
    // The services outlive the game, so a pause hook left behind would call into a level that is
    // gone.
    ASSERT_FALSE(services().executePauseBtn);
    tick(10);
    ASSERT_EQ(sightings().size(), 1U) << "more than the backdrop is left after " << frames;
  }
}

TEST_F(QuestBattle, AMissingParticleFileStopsItAndTheExitSaves) {
  // The file does not exist, so asking for it raises the error count, and the battle below starts
  // with an error on record.
  services().json.jsonToTable("particle/none.json");
  embed(previewGameParam(cont(), "f001", {}));
  // Set after the start, so only a save made on the way out can hold 777; the preview itself
  // writes nothing.
  cont().money = 777;
  wait(4000);
  EXPECT_TRUE(field().fieldEnemies.empty());
  press(str::appExit);
  EXPECT_TRUE(platform().hasExited());
  EXPECT_EQ(savedCont().money, 777);
}

TEST_F(QuestBattle, AnUnknownEnemyIsRefusedBeforeItStarts) {
  // The unknown type stands second, behind a known one, so the whole list has to be checked at the
  // start and not as the enemies appear.
  EXPECT_THROW(embed(questOf({{"e_mango"}, {"e_nobody"}})), std::out_of_range);
}

TEST(Determinism, TheSameStartTimeAndTouchesGiveTheSameBattle) {
  const auto play = [](UnixTime time) {
    Arena arena(time);
    arena.start("1_4");
    arena.playOut(600);
    return portrait(arena.field());
  };
  const std::string first = play(0);
  EXPECT_EQ(play(0), first);
  // A different time has to change the portrait, or the equality above would prove little.
  EXPECT_NE(play(1), first);
}

// One test for each chapter, and one for the bonus stages.
class EveryStage : public testing::TestWithParam<std::string>, public Arena {};

TEST_P(EveryStage, IsWonByAFullyTrainedDeck) {
  setDeck({"sankaku", "hato", "pinkDen", "paseriChan", "kappamaki2"});
  trainToTheLimit();
  cont().money = 10000000;
  int played = 0;
  for (const QuestParam& quest : allQuests()) {
    // The underscore keeps chapter 1 from taking in 19_1, which starts with 1 but not with 1_.
    if (!quest.questS_id.starts_with(GetParam() + "_")) continue;
    start(quest.questS_id);
    const std::optional<BattleResult> result = playOut();
    EXPECT_TRUE(result && result->isWin()) << quest.questS_id;
    ++played;
  }
  // A family whose prefix matched no stage would otherwise pass without a battle.
  EXPECT_GT(played, 0);
  EXPECT_EQ(services().json.getErrorCount(), 0);
}

std::vector<std::string> stageFamilies() {
  std::vector<std::string> families{"bonus"};
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    families.push_back(std::to_string(chapter.questL_num));
  }
  return families;
}

// The family becomes the last part of the test's name, for which GoogleTest takes only letters,
// digits and underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(Chapter, EveryStage, testing::ValuesIn(stageFamilies()),
                         [](const auto& family) { return family.param; });

}  // namespace
}  // namespace pelloran
