/*
 * Follows money and plovers through what a player buys, draws and sells, and checks the exact
 * sums, records and marks left behind. LoadedDice fixes the rolls where one outcome matters, while
 * an honest Random feeds the test of the odds. The buying and selling rules return an optional
 * refusal, so an empty result means that the deal went through.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "defenseGameParam/itemParam.h"
#include "script/rules/admission.h"
#include "script/rules/collection.h"
#include "script/rules/fortress.h"
#include "script/rules/gacha.h"
#include "script/rules/selling.h"
#include "script/rules/shop.h"
#include "support/progress.h"

namespace pelloran::rules {
namespace {

using testing::ElementsAre;

std::string_view prizeOf(Drum drum, Random& random, UnixTime now) {
  return drum == Drum::chara ? getGachaCharaType(random, now).charaType
                             : getGachaItemType(random, now).itemType;
}

TEST(Fortress, IsBoughtStepByStepUpToItsCeilings) {
  EXPECT_EQ(queenMaxHPUp(820), 14'448);
  EXPECT_EQ(queenMaxHPUp(1640), 54'792);
  Cont cont{.money = 10'000'000};
  // Both loops end at the first refusal. The purse still holds 6,584,340 afterwards, so it is the
  // ceiling and not a lack of money that stops them.
  int steps = 0;
  while (!raiseQueenHP(cont)) ++steps;
  EXPECT_EQ(steps, 95);
  while (!releaseKamehameha(cont)) continue;
  EXPECT_EQ(cont.releaseKamehameha, 10);
  EXPECT_EQ(cont.queen, (QueenRecord{"010_bomb", 2000}));
  EXPECT_EQ(cont.money, 10'000'000 - 2'721'560 - 694'100);
  EXPECT_TRUE(cont.mission.contains(3));
}

TEST(Gacha, ARollOnABoundTakesThatTierAndThatPrize) {
  using enum Drum;
  const struct {
    Drum drum;
    int tierRoll, prizeRoll;
    const char* prize;
  } cases[] = {
      {chara, 10, 200, "mintHime"},   {chara, 10, 201, "ebishippo"},    {chara, 11, 1, "sunokong"},
      {chara, 100, 1000, "suzume"},   {chara, 101, 1, "signpole"},      {chara, 350, 901, "pinkDen"},
      {chara, 351, 1, "korokoro"},    {chara, 650, 1000, "teiso"},      {chara, 651, 700, "suppon"},
      {chara, 1000, 1000, "yobirin"}, {item, 30, 1000, "hone"},         {item, 31, 840, "nabefuta"},
      {item, 120, 841, "bunchin"},    {item, 121, 101, "kominkanSlip"}, {item, 370, 1000, "namaniku"},
      {item, 371, 1, "syoshinsha"},   {item, 650, 1000, "sobaShita"},   {item, 651, 841, "ken"},
  };
  // The first roll picks the tier and the second the prize within it, and a bound belongs to the
  // lower side. For fighters, 10 is still the first tier and 11 the second; inside the first, 200
  // gives mintHime and 201 ebishippo.
  for (const auto& [drum, tierRoll, prizeRoll, prize] : cases) {
    LoadedDice dice{tierRoll, prizeRoll};
    EXPECT_EQ(prizeOf(drum, dice, someTime), prize);
  }
}

TEST(Gacha, DrawsOverConsecutiveSecondsFollowTheOddsAndDoNotRunInStreaks) {
  constexpr int draws = 4000;
  const auto expectShare = [](int count, double chance) {
    // Allows four standard deviations of a binomial count. For a chance of 0.01 that is 40
    // expected, give or take about 25, so 15 to 65 pass.
    EXPECT_NEAR(count, draws * chance, 4 * std::sqrt(draws * chance * (1 - chance))) << chance;
  };
  Random random;
  std::map<int, int> byRarity;
  std::set<std::string_view> fighters;
  int bombsRunning = 0, boards = 0;
  bool wasBomb = false;
  for (UnixTime now = someTime; now < someTime + draws; ++now) {
    const AllyAsset& type = getGachaCharaType(random, now);
    EXPECT_FALSE(type.isEvolved());
    fighters.insert(type.charaType);
    ++byRarity[type.rarity];
    // The exchange hands back whether the draw before was a bomb and stores the present one, so
    // this counts neighbouring pairs: three bombs in a row add 2.
    bombsRunning += std::exchange(wasBomb, type.isBomb()) && type.isBomb();
    boards += prizeOf(Drum::item, random, now) == "kamabokoita";
  }
  EXPECT_EQ(fighters.size(), 40u);
  // The chances add up to 1. They are not the tiers of the roll test, which take 10, 90, 250, 300
  // and 350 in 1000, so some tier must mix rarities.
  for (const auto& [rarity, chance] : {std::pair{5, 0.01}, {4, 0.09}, {3, 0.334}, {2, 0.391}, {1, 0.175}}) {
    expectShare(byRarity[rarity], chance);
  }
  // If neighbouring draws are independent, both are bombs with the product of the two chances,
  // about 122 times in 4000. Streaks would push the count well above that.
  expectShare(bombsRunning, 0.175 * 0.175);
  expectShare(boards, 0.0394);
}

TEST(Gacha, ADrawIsPaidForStoredUnderAFreeIdAndMarked) {
  Cont cont = freshCont();
  cont.gachaItem = 5;
  giveFighter(cont, "42", "fu");
  // The rolls stand in the order in which draw asks for them. The id 42 belongs to the fighter
  // given above, so draw has to roll again and settles on 43.
  LoadedDice bomb{1000, 1, /* name */ 2, /* luck */ 9, /* ids */ 42, 43};
  EXPECT_EQ(*draw(cont, Drum::chara, bomb, someTime), "43");
  EXPECT_EQ(cont.chara["43"], (CharaRecord{"二郎", "zb_hijo", std::nullopt, 1940, 200, 9, someTime}));
  // No id is loaded here, so it comes from an honest roll and the item is looked up by whatever id
  // draw returns.
  LoadedDice bone{1, 1000};
  EXPECT_EQ(cont.item[*draw(cont, Drum::item, bone, someTime)], (ItemRecord{"hone", someTime}));

  // The fighter cost 3 plovers and the item 2, which uses up the 5.
  EXPECT_EQ(cont.gachaItem, 0);
  EXPECT_EQ(cont.dairy, (GoalMarks{{5, GoalMark::achieve}, {6, GoalMark::achieve}}));
  EXPECT_EQ(cellsOf(cont, Collection::chara)[17].mark, LibraryMark::isNew);
  markSeen(cont, Collection::item, 35);
  // The bone drawn above is entry 35. Entry 36 was never collected, and marking it must not create
  // it.
  markSeen(cont, Collection::item, 36);
  EXPECT_EQ(cont.library.item, (LibraryMarks{{35, LibraryMark::seen}}));
}

TEST(BonusStage, IsDrawnForOneYellowPlover) {
  // The rolls lie on both sides of the two bounds: 3 and 4, then 33 and 34.
  for (const auto& [roll, stage] :
       {std::pair{3, "bonus_kinkoRed"}, {4, "bonus_manimani"}, {33, "bonus_manimani"}, {34, "bonus_kinko"}}) {
    Cont cont{.bonusTicketItem = 2};
    LoadedDice dice{roll};
    EXPECT_EQ(drawBonusStage(cont, dice)->questS_id, stage);
    EXPECT_EQ(cont.bonusTicketItem, 1);
  }
}

TEST(Shop, SellsCollectedBaseFormsFiveAtATime) {
  Cont cont = freshCont();
  cont.library.chara[allyAsset("tokin").libNum] = cont.library.chara[2] = LibraryMark::seen;
  const Library collected = cont.library;
  const AllyAsset *paseri = &allyAsset("paseriChan"), *fu = &allyAsset("fu");
  // The tokin is marked as collected too, yet it is missing from the offer.
  EXPECT_THAT(offeredTypes(cont), ElementsAre(paseri, &allyAsset("kappamaki"), fu));

  Basket basket;
  for (const AllyAsset* type : {fu, fu, fu, fu, fu, paseri}) basket.add(*type);
  // Six were added and five remain, with the paseriChan that came last among them.
  EXPECT_THAT(basket.types(), ElementsAre(fu, fu, fu, fu, paseri));
  cont.gachaItem = 4 * 7 + 5;
  Random random;
  EXPECT_FALSE(buy(cont, basket, random, someTime));
  EXPECT_EQ(cont.gachaItem, 0);
  // The three starting fighters and the five bought.
  EXPECT_EQ(cont.chara.size(), 8u);
  EXPECT_EQ(cont.library, collected);
}

TEST(Picks, KeepTheirOrderAndStopAtFive) {
  Picks picks;
  // The second "b" takes the first one out again, which leaves room for "f" as the fifth; "g" then
  // finds the picks full.
  for (const char* id : {"a", "b", "c", "b", "d", "e", "f", "g"}) picks.toggle(id);
  EXPECT_THAT(picks.ids(), ElementsAre("a", "c", "d", "e", "f"));
}

TEST(Selling, PaysOnceAndPartsWearersFromTheirItems) {
  Cont cont = freshCont();
  giveItem(cont, "gold", "kinpaku");
  giveItem(cont, "ken", "ken");
  giveFighter(cont, "elder", "tokin").EI = "gold";
  cont.chara["f001"].EI = "ken";
  Picks fighters, items;
  fighters.toggle("elder");
  items.toggle("gold");

  EXPECT_FALSE(sellCharas(cont, fighters));
  EXPECT_EQ(cont.money, 1000 + 4950);
  // Selling the elder has freed the gold it wore, while the sword is still on f001.
  EXPECT_FALSE(isAnyWorn(cont, items));
  items.toggle("ken");
  EXPECT_TRUE(isAnyWorn(cont, items));
  EXPECT_FALSE(sellItems(cont, items));
  // The same picks a second time name items that are gone, so the sale is refused and the money
  // below counts them once.
  EXPECT_TRUE(sellItems(cont, items));
  EXPECT_EQ(cont.money, 1000 + 4950 + 150'000 + 1800);
  EXPECT_TRUE(cont.item.empty());
  // f001 is back to its starting record, so selling the sword has also cleared it from its wearer.
  EXPECT_EQ(cont.chara, freshCont().chara);
  EXPECT_EQ(cont.mission, (GoalMarks{{5, GoalMark::achieve}, {6, GoalMark::achieve}}));
}

}  // namespace
}  // namespace pelloran::rules
