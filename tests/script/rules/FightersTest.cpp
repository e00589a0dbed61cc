/*
 * Checks the rules that change fighters, their items and their decks, all by calling them on a
 * Cont and reading it afterwards. Rules that roll for a great success get a LoadedDice with the
 * rolls fixed in advance, so their gains are exact. The records list HP, power, speed and luck in
 * that order, and the fresh game with its three starters is the base for many of the cases.
 */
#include <gmock/gmock.h>

#include "script/rules/composite.h"
#include "script/rules/decks.h"
#include "script/rules/fighterCare.h"
#include "script/rules/getCharaParam.h"
#include "script/rules/training.h"
#include "support/progress.h"

namespace pelloran::rules {
namespace {

using enum Stat;
using testing::ElementsAre;

// Of both great-success dice.
constexpr int great = 1;
constexpr int ordinary = 2;

TEST(FreshGame, HasThreeNamedStartersInTheFirstDeckAndTheCollection) {
  const Cont cont = freshCont();
  EXPECT_EQ(cont.chara.at("f001"), (CharaRecord{"一郎", "fu", 30, 30, 120, 1, someTime}));
  EXPECT_EQ(cont.chara.at("f003"), (CharaRecord{"三郎", "paseriChan", 40, 30, 30, 1, someTime}));
  EXPECT_EQ(cont.deck.at(1), (Deck{{1, "f001"}, {2, "f002"}, {3, "f003"}}));
  using enum LibraryMark;
  // The collection is keyed by library number, one for each starter's type, and all three begin as
  // new.
  EXPECT_EQ(cont.library.chara, (LibraryMarks{{2, isNew}, {9, isNew}, {16, isNew}}));
}

TEST(ShownStats, CountTheItemWithinBoundsAndTakeTheirToneFromIt) {
  using enum ShownStat::Tone;
  const struct {
    const char* type;
    Stat stat;
    std::optional<int> trainedTo;
    const char* item;
    ShownStat shown;
  } cases[] = {
      {"paseriChan", maxHP, {}, "namanikuK", {1, lowered}},
      {"paseriChan", speed, {}, "namanikuK", {30, lowered}},
      {"paseriChan", power, {}, "ken", {30, plain}},
      {"tokin", speed, 300, "akaiHane", {490, raised}},
      {"tokin", maxHP, 5000, "bunchin", {5000, capped}},
      {"tokin", maxHP, 5000, "ken", {5020, raised}},
      {"teiso", power, {}, "hone", {std::nullopt, plain}},
      {"zb_hijo", power, {}, nullptr, {1940, plain}},
      {"zb_hijo", maxHP, {}, nullptr, {std::nullopt, plain}},
  };
  for (const auto& [type, stat, trainedTo, item, shown] : cases) {
    Cont cont;
    CharaRecord& fighter = giveFighter(cont, "a", type);
    if (trainedTo && stat == maxHP) fighter.HP = trainedTo;
    if (trainedTo && stat == speed) fighter.SP = *trainedTo;
    // Set in every case. Where no item is given, the id points at nothing in the bag and must
    // count as wearing nothing.
    fighter.EI = "worn";
    if (item) giveItem(cont, "worn", item);
    EXPECT_EQ(getCharaParam(cont, "a").shown(stat), shown) << type << " with " << (item ? item : "nothing");
  }
}

TEST(Training, PricesFollowTheGradeAndCountFromTheLinesStartingStats) {
  const struct {
    const char* type;
    Stat stat;
    std::optional<int> minimum;
    int amount, gain;
  } cases[] = {
      {"paseriChan", maxHP, 90, 89, 0},   {"paseriChan", maxHP, 90, 90, 1},
      {"paseriChan", maxHP, 90, 948, 8},  {"paseriChan", maxHP, 90, 949, 9},
      {"paseriChan", power, 115, 500, 4}, {"paseriChan", speed, 151, 0, 0},
      {"kappamaki2", maxHP, 27, 100, 3},  {"kappamaki2", power, 73, 73, 1},
      {"kappamaki2", speed, 94, 93, 0},   {"teiso", power, {}, 99'999, 0},
  };
  for (const auto& [type, stat, minimum, amount, gain] : cases) {
    SCOPED_TRACE(type + std::to_string(amount));
    const CharaParam fighter = getCharaParam(allyAsset(type));
    EXPECT_EQ(minimumCost(fighter, stat), minimum);
    EXPECT_EQ(trainingGain(fighter, stat, amount), gain);
  }
}

TEST(Training, SpendsAllThatWasOfferedAndStopsAtTheCeiling) {
  Cont cont = freshCont();
  cont.money = 101'600;
  // The first training takes the great roll, the second the ordinary one, so the order of the two
  // calls matters.
  LoadedDice dice{great, ordinary};
  const auto first = train(cont, "f003", {1000, 500, 101}, dice);
  EXPECT_TRUE(first->isGreatSuccess);
  // A great success gives half as much again: 500 buys 4 power, which becomes 6. The 101 for speed
  // is less than the minimum of 151, so it gains nothing but is spent all the same.
  EXPECT_EQ(first->gains, (PerStat{14, 6, 0}));
  EXPECT_EQ(cont.chara["f003"], (CharaRecord{"三郎", "paseriChan", 54, 36, 30, 1, someTime}));
  EXPECT_TRUE(cont.dairy.contains(3));

  giveFighter(cont, "wall", "teiso").HP = 4999;
  // The gain is reported as 5 although only 1 fits below the ceiling of 5000. The full 99,999 is
  // taken.
  EXPECT_EQ(train(cont, "wall", {.maxHP = 99'999}, dice)->gains, (PerStat{5, 0, 0}));
  EXPECT_EQ(cont.chara["wall"].HP, 5000);
  EXPECT_FALSE(cont.chara["wall"].PW);
  EXPECT_FALSE(minimumCost(getCharaParam(cont, "wall"), maxHP));
  // 101,600 - 1601 - 99,999 = 0.
  EXPECT_EQ(cont.money, 0);
}

TEST(Composite, TurnsKinAndBombsIntoLuck) {
  const struct {
    int luck, roll, gain, luckAfter;
  } cases[] = {{10, ordinary, 9, 19}, {10, great, 14, 24}, {95, great, 14, 100}};
  // The materials give 9 luck. A great success makes it 9 * 1.5 = 13.5, rounded to 14. From 95
  // that would be 109, and luck stops at 100.
  for (const auto& [luck, roll, gain, luckAfter] : cases) {
    Cont cont = freshCont();
    cont.money = 5400;
    cont.chara["f001"].LK = luck;
    // The money is there, but among the starters none is kin to f001 and none is a bomb.
    EXPECT_FALSE(canComposite(cont, "f001"));
    giveItem(cont, "worn", "ken");
    giveFighter(cont, "twin", "fu").EI = "worn";
    giveFighter(cont, "elder", "tokin");
    giveFighter(cont, "bomb", "zb_hijo").LK = 7;
    // The fighter itself is listed among the candidates, yet cannot be its own material, as the
    // next line shows.
    EXPECT_THAT(compositeCandidates(cont, "f001"), ElementsAre("bomb", "elder", "f001", "twin"));
    EXPECT_FALSE(isMaterial(cont, "twin", "twin"));
    // Bombs serve as material only and cannot be the one that is improved.
    EXPECT_FALSE(canComposite(cont, "bomb"));

    Picks picks;
    for (const char* id : {"twin", "elder", "bomb"}) picks.toggle(id);
    LoadedDice dice{roll};
    const auto result = composite(cont, "f001", picks, dice);
    EXPECT_EQ(result->totalLuck, gain);
    EXPECT_THAT(result->extractCharaType, ElementsAre("fu", "tokin", "zb_hijo"));
    EXPECT_EQ(cont.chara["f001"].LK, luckAfter);
    // The three materials are gone and the starters remain. The item worn by the twin stays in the
    // bag.
    EXPECT_EQ(cont.chara.size(), 3u);
    EXPECT_EQ(cont.money, 0);
    EXPECT_TRUE(cont.item.contains("worn") && cont.dairy.contains(4));
  }
}

TEST(Evolution, ChangesOnlyTheTypeAndTheDateToTheEndOfTheLine) {
  Cont cont;
  cont.evolutionItem = 2;
  giveFighter(cont, "a", "pegsil").HP = 777;
  // Already seen before the evolution reaches it, so it must stay as it is and not turn new again.
  cont.library.chara[11] = LibraryMark::seen;
  Cont expected = cont;

  // The answer is the type it had before, not the one it has become. Each step uses up one
  // evolutionItem.
  EXPECT_EQ(*evolve(cont, "a", someTime + 1), "pegsil");
  EXPECT_EQ(*evolve(cont, "a", someTime + 2), "pegsilAct2");
  EXPECT_FALSE(canEvolve(cont.chara["a"]));
  expected.evolutionItem = 0;
  expected.chara["a"].CT = "pegsilAct3";
  expected.chara["a"].TS = someTime + 2;
  expected.library.chara[10] = LibraryMark::isNew;
  expected.mission[8] = GoalMark::achieve;
  // Comparing the whole Cont also catches a change that nobody asked for, such as to the HP of
  // 777.
  EXPECT_EQ(cont, expected);
}

TEST(Equipment, AnItemHasOneWearer) {
  Cont cont = freshCont();
  giveItem(cont, "ken", "ken");
  giveItem(cont, "fork", "fork");
  equip(cont, "f001", "ken");
  equip(cont, "f002", "fork");
  // The ken moves over from f001, who is left with nothing, and the fork that f002 wore becomes
  // free.
  equip(cont, "f002", "ken");
  EXPECT_FALSE(cont.chara["f001"].EI);
  EXPECT_EQ(cont.wearerOf("ken"), "f002");
  EXPECT_FALSE(cont.wearerOf("fork"));
  EXPECT_TRUE(cont.mission.contains(4));
}

TEST(SpeedAdjustment, OnlySlowsAndNotBelowTheLinesStartingSpeed) {
  // Asking for more than the present 150 changes nothing, 130 is taken as it is, and 30 is raised
  // to the starting speed of 120.
  for (const auto& [chosen, speed] : {std::pair{200, 150}, {130, 130}, {30, 120}}) {
    Cont cont;
    giveFighter(cont, "a", "tokin").SP = 150;
    adjustSpeed(cont, "a", chosen);
    EXPECT_EQ(cont.chara["a"].SP, speed);
  }
}

TEST(Decks, AFighterMovesWithinADeckAndTheExplodedLeaveIt) {
  Cont cont = freshCont();
  putInDeck(cont, 2, 5, "f003");
  // f003 moves from slot 3 to slot 1, which empties slot 3 and puts f001 out of the deck. Its
  // place in deck 2 is untouched, since a fighter may stand in several decks.
  putInDeck(cont, 1, 1, cont.deck[1][3]);
  putInDeck(cont, 1, 2, "f002");
  cont.deck[1][4] = "exploded";
  // An id without a record adds no luck: 1 + 1 + 0 = 2.
  EXPECT_EQ(totalLuck(cont, 1), 2);
  purgeDecks(cont);
  EXPECT_EQ(cont.deck[1], (Deck{{1, "f003"}, {2, "f002"}}));
  EXPECT_EQ(cont.deck[2], (Deck{{5, "f003"}}));
}

TEST(Decks, OnlyFivePlainKappamakiMarkTheirMission) {
  for (const std::string fifth : {"kappamaki", "kappamaki2"}) {
    Cont cont;
    for (int slot = 1; slot <= 5; ++slot) {
      giveFighter(cont, std::to_string(slot), slot < 5 ? "kappamaki" : fifth);
      // The new fighter is owned here but not yet in the deck, so even on the fifth round the
      // mission must stay unmarked.
      markDeckMission(cont);
      EXPECT_TRUE(cont.mission.empty());
      putInDeck(cont, 7, slot, std::to_string(slot));
    }
    markDeckMission(cont);
    EXPECT_EQ(cont.mission.contains(27), fifth == "kappamaki");
  }
}

}  // namespace
}  // namespace pelloran::rules
