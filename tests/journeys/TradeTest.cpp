/*
 * Plays the buying, selling and collection screens as a player would and checks both what is shown
 * and the state behind it. A test prepares the state through cont(), enters a screen, taps icons
 * found by name, then reads cont(), the sightings and the sounds. The fixture tells the counter
 * from the list by height on the stage alone, so a change of layout has to be matched in its
 * height constants. Sounds gather until takeSounds() hands them over, which is why some tests call
 * it first and drop the result.
 */
#include <gmock/gmock.h>

#include "defenseGameParam/itemParam.h"
#include "gen/catalog/str.h"
#include "support/Playtest.h"
#include "support/progress.h"

namespace pelloran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char buyButton[] = "buy_def_8834", sellButton[] = "sell_def_8834", resetButton[] = "reset_def_8834",
               closeButton[] = "tab_peke_def_6038", checkMark[] = "check_4040", newMark[] = "new_2020",
               padlock[] = "lock_close_4040";
constexpr std::string_view iconSuffix = "_icon_4040";
// Swipes start at listMiddle, which has to stay inside the list, below listTop.
constexpr double listTop = 72, listMiddle = 130;

class TradeJourney : public testing::Test, public Playtest {
 protected:
  // Waits for the opening movie, so a test body starts with the game running and can still change
  // the state before it enters a screen.
  TradeJourney() { until(to::Movie::id); }

  // The types whose icons lie between two heights, from the bottom of the pile up.
  std::vector<std::string> iconsBetween(double top, double bottom) {
    std::vector<std::string> types;
    for (const Sighting& each : sightings()) {
      const double y = each.bounds.centre().y;
      // Both limits are exclusive, so an icon centred exactly on listTop belongs to neither the
      // counter nor the list. Cutting the suffix turns "fu_icon_4040" into "fu".
      if (each.name.ends_with(iconSuffix) && y > top && y < bottom)
        types.push_back(each.name.substr(0, each.name.size() - iconSuffix.size()));
    }
    return types;
  }
  std::vector<std::string> onTheCounter() { return iconsBetween(20, listTop); }
  std::vector<std::string> inTheList() { return iconsBetween(listTop, g::CH); }

  Point iconOf(std::string_view type) {
    // Takes the last match when several icons of a type are showing. With no match there is
    // nothing for back() to return, so the icon must be on the current page.
    return find(std::string(type) + std::string(iconSuffix)).back().bounds.centre();
  }
  void pick(std::initializer_list<std::string_view> types) {
    for (const std::string_view type : types) {
      // The position is looked up again for each tap, because an earlier tap may have moved the
      // icons. Naming a type twice taps it twice.
      tap(iconOf(type));
      wait(200);
    }
  }
  void expectRefusal(std::string_view button, std::string_view text) {
    // Copies the whole state, so a refusal that changes anything at all in it fails the test, not
    // just one that takes money or goods.
    const Cont before = cont();
    press(button);
    until(text, 500);
    answer(str::yes);
    EXPECT_EQ(cont(), before);
  }
};

TEST_F(TradeJourney, TheFighterHubLeadsToEachCounterAndCollectionAndBack) {
  cont().isFirstTutorialView = true;
  cont().historyTime = platform().now();
  launch();
  go("chara_def_7856");
  const std::pair<const char*, SceneId> ways[] = {
      {"buyChara_def_10634", to::BuyChara::id},      {"sellChara_def_10634", to::SellChara::id},
      {"sellItem_def_10634", to::SellItem::id},      {"libraryChara_def_3432", to::Library::id},
      {"libraryItem_def_3432", to::LibraryItem::id},
  };
  for (const auto& [button, screen] : ways) {
    go(button);
    EXPECT_EQ(scene(), screen);
    back();
    // Stops at the first failed return, since the next button can only be found on the hub.
    ASSERT_EQ(scene(), to::Chara::id) << screen;
  }
}

TEST_F(TradeJourney, TheShopRefusesInOrderAndThenSellsTheWholeBasket) {
  const int price = *allyAsset("fu").buyShirochidori * 4 + *allyAsset("paseriChan").buyShirochidori;
  // One short of the price, while five purchases on top of limit - 4 fighters would also end at
  // limit + 1. Both reasons to refuse hold at once, so the message shown proves which is checked
  // first.
  cont().gachaItem = price - 1;
  fillRoster(cont(), g::charaKeepLimit - 4);
  enter(to::BuyChara{});
  pick({"kappamaki"});
  press(resetButton);
  expectRefusal(buyButton, str::notSelectedChara);

  pick({"fu", "fu", "fu", "fu", "kappamaki", "paseriChan"});
  // The tap on kappamaki adds nothing, although there is still a place free for paseriChan after
  // it.
  EXPECT_THAT(onTheCounter(), ElementsAre("fu", "fu", "fu", "fu", "paseriChan"));
  expectRefusal(buyButton, str::tarinaiShirochidori);
  // The money now matches exactly, which leaves the full roster as the only reason to refuse.
  ++cont().gachaItem;
  expectRefusal(buyButton, str::ooiChara);

  cont().chara.erase("extra3");
  // The button is pressed twice in a row, yet the basket may be paid for only once: the balance
  // ends at 0 and the register sounds a single time.
  press(buyButton);
  go(buyButton);
  EXPECT_EQ(cont().gachaItem, 0);
  EXPECT_EQ(cont().chara.size(), g::charaKeepLimit);
  EXPECT_THAT(onTheCounter(), IsEmpty());
  EXPECT_THAT(takeSounds(), testing::Contains("sound_system/register.wav").Times(1));
}

TEST_F(TradeJourney, TheShopSortsEqualsBackwardsAndReopensWhereItLastSold) {
  for (const AllyAsset& type : allyAssetParam()) cont().library.chara[type.libNum] = LibraryMark::seen;
  cont().gachaItem = 10;
  enter(to::BuyChara{});
  go("img/book_sortBtn/type_10828.png");
  go("img/book_sortBtn/shirochidori_10828.png");
  // Three swipes lead from the first page to the fourth.
  for (int page = 1; page < 4; ++page) swipeLeft(listMiddle);
  const auto expectTheBombsLast = [this] {
    double x = 0;
    for (const char* bomb : {"zb_syoyutai", "zb_syoyubuta", "zb_kyosha", "zb_konbi", "zb_hijo"}) {
      ASSERT_THAT(inTheList(), testing::Contains(bomb));
      // Each bomb must stand to the right of the one before, so the array gives the expected order
      // from left to right.
      EXPECT_GT(iconOf(bomb).x, x) << bomb;
      x = iconOf(bomb).x;
    }
  };
  expectTheBombsLast();

  pick({"zb_hijo"});
  go(buyButton);
  enter(to::Gacha{});
  enter(to::BuyChara{});
  // No sorting or swiping this time: the shop itself has to come back with the same order and page
  // after the sale.
  expectTheBombsLast();
}

TEST_F(TradeJourney, EqualsReturnToTheirPlacesAfterARoundOfSorts) {
  enter(to::SellChara{});
  const auto places = [this] {
    return std::array{iconOf("fu").x, iconOf("kappamaki").x, iconOf("paseriChan").x};
  };
  // Measured before any sorting, so three sorts in a row must bring the fighters back to the order
  // the screen opened with.
  const auto before = places();
  for (const std::string order : {"new", "type", "money"}) go("img/book_sortBtn/" + order + "_10828.png");
  EXPECT_THAT(places(), testing::Pointwise(testing::DoubleNear(0.01), before));
}

TEST_F(TradeJourney, OnlyFreeFightersAreSoldAndOnlyFiveAtATime) {
  for (const char* type : {"hato", "suzume", "curry", "shake", "rakkyo", "minato"})
    giveFighter(cont(), type, type);
  giveFighter(cont(), "dear", "mitsuba").isLock = true;
  enter(to::SellChara{});
  takeSounds();
  // Fu stands in a deck and mitsuba is locked, so neither tap selects anything or makes a sound.
  pick({"fu", "mitsuba"});
  EXPECT_THAT(takeSounds(), IsEmpty());
  expectRefusal(sellButton, str::notSelectedChara);

  pick({"minato"});
  press(resetButton);
  EXPECT_FALSE(sees(checkMark));
  // A second tap takes suzume off again and the third puts it back behind rakkyo. That makes five,
  // so the tap on minato is turned away.
  pick({"hato", "suzume", "curry", "suzume", "shake", "rakkyo", "suzume", "minato"});
  EXPECT_THAT(onTheCounter(), ElementsAre("hato", "curry", "shake", "rakkyo", "suzume"));
  EXPECT_EQ(find(checkMark).size(), 5);

  // The proceeds are added up before the sale, while the counter still shows what is being sold.
  Money money = cont().money;
  for (const std::string& type : onTheCounter()) money += allyAsset(type).sellMoney;
  go(sellButton);
  EXPECT_EQ(cont().money, money);
  EXPECT_THAT(inTheList(),
              testing::UnorderedElementsAre("fu", "kappamaki", "paseriChan", "minato", "mitsuba"));
}

TEST_F(TradeJourney, AWornItemIsSoldOnlyAfterAQuestion) {
  giveItem(cont(), "worn", "baran");
  giveItem(cont(), "spare", "ken");
  cont().chara.at("f001").EI = "worn";
  enter(to::Item{});
  settle();
  EXPECT_TRUE(sees("gacha_def_7856")) << "the tab bar is the hub's only way back";
  go("sellItem_def_9434");
  expectRefusal(sellButton, str::notSelectedItem);
  // The spare item is worn by nobody, so it is sold at once, without the question that baran
  // brings up below.
  pick({"ken"});
  go(sellButton);
  EXPECT_THAT(inTheList(), ElementsAre("baran"));

  pick({"baran"});
  press(sellButton);
  answer(str::no);
  // Declining keeps the item both owned and on the counter, so the next press can ask again
  // without a new pick.
  EXPECT_THAT(onTheCounter(), ElementsAre("baran"));
  EXPECT_EQ(cont().item.size(), 1);
  press(sellButton);
  answer(str::yes);
  EXPECT_THAT(cont().item, IsEmpty());
  EXPECT_FALSE(cont().chara.at("f001").EI);
  expectRefusal(sellButton, str::notSelectedItem);
}

TEST_F(TradeJourney, SellingTheLastPageShowsTheOneBefore) {
  fillBag(cont(), 11);
  enter(to::SellItem{});
  swipeLeft(listMiddle);
  // Eleven items put one on the second page, so a page holds ten. Once that one is sold, the
  // screen has to fall back to the first page instead of showing an empty one.
  ASSERT_EQ(inTheList().size(), 1);
  pick({"ken"});
  go(sellButton);
  EXPECT_EQ(inTheList().size(), 10);
}

TEST_F(TradeJourney, AnEmptyRosterLeavesEveryScreenUsable) {
  // Fighters in a deck cannot be sold, so the decks are emptied to let the whole roster go.
  cont().deck = emptyDecks();
  cont().gachaItem = 20;
  cont().isFirstTutorialView = true;
  cont().historyTime = platform().now();
  enter(to::SellChara{});
  pick({"fu", "kappamaki", "paseriChan"});
  go(sellButton);
  ASSERT_THAT(cont().chara, IsEmpty());
  swipeLeft(listMiddle);
  go("img/book_sortBtn/new_10828.png");
  expectRefusal(sellButton, str::notSelectedChara);

  const QuestChoice quest{1, "1_1", "the first stage"};
  // The shop must stay last, because the purchase after the loop is made on whatever screen was
  // entered last.
  for (const Destination& screen : std::vector<Destination>{
           to::Quest{}, to::SelectedDandK{quest}, to::FormDeck{}, to::Chara{}, to::EquipComp{}, to::Queen{},
           to::Library{}, to::SellChara{}, to::SellItem{}, to::Gacha{}, to::BuyChara{}}) {
    enter(screen);
    swipeLeft(listMiddle);
  }
  pick({"fu"});
  go(buyButton);
  EXPECT_EQ(cont().chara.size(), 1);
}

TEST_F(TradeJourney, ACollectionOpensOnlyItsFilledCellsAndForgetsTheirNewMarks) {
  enter(to::Library{});
  EXPECT_EQ(find(newMark).size(), 3);
  EXPECT_EQ(find(padlock).size(), 31);
  takeSounds();
  go(padlock);
  EXPECT_THAT(takeSounds(), IsEmpty());

  tap(iconOf("fu"));
  // Tapped while fu's page is still opening. Only fu's page may open, and kappamaki keeps its new
  // mark, which leaves two of the three.
  tap(iconOf("kappamaki"));
  until(to::LibraryCharaInfo::id, 1000);
  EXPECT_TRUE(sees(allyAsset("fu").text().desc));
  EXPECT_TRUE(sees("b_1_2_4812"));
  EXPECT_EQ(cont().library.chara.at(allyAsset("fu").libNum), LibraryMark::seen);
  go(closeButton);
  EXPECT_EQ(find(newMark).size(), 2);

  swipeLeft(listMiddle);
  EXPECT_EQ(find(padlock).size(), 19);
}

TEST_F(TradeJourney, AnItemsPageShowsItsBonuses) {
  for (const char* type : {"syoshinsha", "bunchin"})
    cont().library.item[itemAsset(type).libNum] = LibraryMark::isNew;
  const auto open = [this](std::string_view type) {
    enter(to::Item{});
    go("library_def_4040");
    // Swipes once at most, so the item has to be on one of the first two pages.
    if (!sees(std::string(type) + std::string(iconSuffix))) swipeLeft(listMiddle);
    pick({type});
    until(to::LibraryItemInfo::id, 1000);
  };
  open("syoshinsha");
  EXPECT_TRUE(sees("+60") && sees("-10") && sees("-30"));
  EXPECT_FALSE(sees("heavyItem_3020"));
  open("bunchin");
  EXPECT_EQ(find("--").size(), 3);
  EXPECT_TRUE(sees("heavyItem_3020"));
}

TEST_F(TradeJourney, EveryDescriptionFitsItsPage) {
  enter(to::Library{});
  const auto expectWhole = [this](const Destination& page, std::string_view desc) {
    services().navigator.showOverlay(page);
    until(desc, 1000);
    EXPECT_FALSE(find(desc).at(0).isCutOff) << desc;
    services().navigator.hideOverlay();
    // Lets the closed page go before the next one is shown.
    wait(300);
  };
  // Walks the game's own tables, so a type added there is checked without a change here.
  for (const AllyAsset& type : allyAssetParam())
    expectWhole(to::LibraryCharaInfo{type.libNum, std::string(type.charaType)}, type.text().desc);
  for (const ItemAsset& type : itemParam())
    expectWhole(to::LibraryItemInfo{type.libNum, std::string(type.itemType)}, type.text().desc);
}

}  // namespace
}  // namespace pelloran
