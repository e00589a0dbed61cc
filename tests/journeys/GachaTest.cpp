/*
 * Plays the prize draw from the menu to the reveal: paying, winding the drum by hand or by button,
 * drawing once more, and being refused. Fair wraps the playtest with the steps that the tests
 * share. Most tests enter a drum screen, set the drum off and wait for the finish button, because
 * the ball and then the prize appear in between. Several compare the running state with the saved
 * one, since a draw is paid and stored before its animation ends.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "defenseGameParam/itemParam.h"
#include "gen/catalog/str.h"
#include "scene/Screen.h"
#include "scene/gacha/Garagara.h"
#include "support/Playtest.h"
#include "support/progress.h"

namespace pelloran {
namespace {

using testing::Contains;

constexpr char charaButton[] = "garagaraChara_def_21355", itemButton[] = "garagaraItem_def_21355",
               autoTurnButton[] = "autoTurn_def_8834", finishButton[] = "finish_def_8834",
               oneMoreChara[] = "oneMore_3_def_13934", oneMoreItem[] = "oneMore_2_def_13934",
               prompt[] = "mawasu_3721";
constexpr Point axle{140, 140};

Cont withPlovers(int plovers) {
  Cont cont = freshCont();
  cont.isFirstTutorialView = true;
  // The history time equals the driver's default start time, so a launch finds no time gone by.
  cont.historyTime = DriverOptions{}.time;
  cont.gachaItem = plovers;
  return cont;
}

class Fair : public Playtest {
 public:
  explicit Fair(const Cont& saved) : Playtest(saved) {}

  void walkToTheMenu() {
    launch();
    press("gacha_def_7856");
    until(to::Gacha::id);
  }

  void buyADraw(std::string_view button) {
    press(button);
    answer(str::yes);
  }

  // One touch that circles the axle through these angles, in degrees clockwise from the right.
  void circle(const std::vector<int>& angles, double radius = 60) {
    // The stage's y axis points down, so growing angles run clockwise: 90 degrees at radius 60 is
    // (140, 200), below the axle.
    const auto at = [radius](int degrees) {
      const double radians = degrees * std::numbers::pi / 180;
      return axle + Point{std::cos(radians), std::sin(radians)} * radius;
    };
    int angle = angles.front();
    down(at(angle));
    // Steps of at most 50 degrees keep the direction of each move plain; 0 to 120 goes by 50, 100
    // and 120. The first target is the starting angle and causes no move. Angles may pass 360 to
    // ask for several turns, but the list must not be empty.
    for (const int target : angles) {
      while (angle != target) move(at(angle += std::clamp(target - angle, -50, 50)));
    }
    up(at(angle));
  }

  void turnAndWatch() {
    press(autoTurnButton);
    until(finishButton, 4000);
  }

  // The prize follows from the clock: this waits for the start of a second that holds that rarity.
  std::string_view awaitPrize(rules::Drum drum, int rarity) {
    // Waiting for the clock to change leaves the caller nearly the whole second in which to start
    // the draw.
    for (const UnixTime second = platform().now(); platform().now() == second;) tick();
    // Steps of exactly one second stay at the start of a second. The loop ends only when the
    // wanted rarity comes up, so it must be one that this drum can give.
    for (Random dice;; wait(1000)) {
      const AllyAsset& fighter = rules::getGachaCharaType(dice, platform().now());
      const ItemAsset& item = rules::getGachaItemType(dice, platform().now());
      if (drum == rules::Drum::chara && fighter.rarity == rarity) return fighter.text().typeName;
      if (drum == rules::Drum::item && item.rarity == rarity) return item.text().typeName;
    }
  }

  bool isAnyEffectPlaying() {
    // The probe click gets the first effect channel when that is free; another channel means that
    // a sound still holds it. Stopping the probe keeps it from being taken for an effect by the
    // next call.
    const std::optional<Voice> probe = services().sounds.play(SystemSound::click);
    services().sounds.stop(probe);
    return probe->channel != Audio::firstEffectChannel;
  }
};

TEST(GachaJourney, AFighterIsWoundOutByHandAndAnotherByOneMore) {
  Fair fair(withPlovers(7));
  fair.walkToTheMenu();
  fair.press(charaButton);
  fair.answer(str::no);
  EXPECT_EQ(fair.cont().gachaItem, 7);

  fair.buyADraw(charaButton);
  ASSERT_EQ(fair.scene(), to::GachaChara::id);
  EXPECT_FALSE(fair.sees("gacha_def_7856"));
  // This empties the record, so that the check below sees only the sounds of this draw.
  fair.takeSounds();
  // 800 degrees are more than the two turns, 720, that set the drum off.
  fair.circle({0, 800});
  EXPECT_FALSE(fair.sees(autoTurnButton));
  EXPECT_FALSE(fair.sees(finishButton));
  fair.until(finishButton, 4000);
  EXPECT_THAT(fair.takeSounds(), testing::ElementsAre("sound_system/garapon.wav", "sound_system/nyupo.wav",
                                                      "sound_system/roll.wav"));
  EXPECT_EQ(fair.cont().chara.size(), 4);

  // The place is noted first, because the button may be gone by the second tap.
  const Point oneMore = fair.find(oneMoreChara).at(0).bounds.centre();
  fair.tap(oneMore);
  fair.tap(oneMore);
  EXPECT_FALSE(fair.sees(autoTurnButton));
  EXPECT_EQ(fair.savedCont().chara.size(), 5);
  // Two draws at 3 each leave 1 of the 7, already saved while the drum is still turning. That is
  // too little for the third draw tried below.
  EXPECT_EQ(fair.savedCont().gachaItem, 1);

  fair.until(finishButton, 4000);
  fair.press(oneMoreChara);
  fair.until(str::tarinaiShirochidori, 500);
  fair.answer(str::yes);
  fair.press(finishButton);
  fair.until(to::Gacha::id, 1000);
  EXPECT_EQ(fair.cont(), fair.savedCont());
}

TEST(GachaJourney, OnlyMoreThanTwoClockwiseTurnsInOneDragSetTheDrumOff) {
  // Each inner list is one touch. Only clockwise movement counts, and it adds up within a touch:
  // 0, 400, 0, 400 gives 800 though it ends at 400, while two touches of 540 stay below 720 each.
  // Crossing 180 degrees three times is just 60 in all; a jump in the measured angle there must
  // not pass for a turn.
  const struct {
    const char* what;
    std::vector<std::vector<int>> drags;
    double radius;
    bool isSetOff;
  } cases[] = {
      {"exactly two turns", {{0, 720}}, 60, false},
      {"a degree more", {{0, 721}}, 60, true},
      {"two drags", {{0, 540}, {540, 1080}}, 60, false},
      {"anticlockwise", {{0, -1500}}, 60, false},
      {"to and fro", {{0, 400, 0, 400}}, 60, true},
      {"to and fro across the left side", {{170, 190, 170, 190, 170, 190, 170}}, 60, false},
      {"on the hub", {{0, 900}}, 20, false},
      {"outside the dial", {{0, 900}}, 96, false},
  };
  Fair fair(withPlovers(100));
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // Going through the menu gives each case a drum that has not been wound yet.
    fair.enter(to::Gacha{});
    fair.enter(to::GachaItem{});
    for (const auto& angles : each.drags) fair.circle(angles, each.radius);
    EXPECT_EQ(fair.sees(prompt), !each.isSetOff);
    if (!each.isSetOff) {
      EXPECT_FALSE(fair.isAnyEffectPlaying()) << "the rattle outlasts the touch";
      // A drum that was not set off is turned by the button, so that each case ends with a
      // finished draw.
      fair.turnAndWatch();
    }
    fair.wait(8000);
    EXPECT_FALSE(fair.isAnyEffectPlaying());
  }
}

TEST(GachaJourney, KillingTheGameOnceTheDrawIsPaidKeepsThePrizeAndThePrice) {
  // The game is cut off at three moments: as soon as the draw screen is there, early in the turn,
  // and later in it.
  for (const int watched : {0, 900, 2200}) {
    Fair fair(withPlovers(5));
    fair.walkToTheMenu();
    fair.press(itemButton);
    fair.until(str::yes);
    fair.press(str::yes);
    while (fair.scene() != to::GachaItem::id) fair.tick();
    if (watched > 0) {
      fair.until(to::GachaItem::id);
      fair.press(autoTurnButton);
      fair.wait(watched);
    }

    // The second game starts from the documents as they are now, while the first is still open and
    // has had no chance to save on leaving.
    GameDriver restarted({.documents = fair.documents()});
    restarted.until(to::Movie::id);
    const Cont& kept = restarted.app().services().cont();
    // An item costs 2, so 5 become 3.
    EXPECT_EQ(kept.gachaItem, 3);
    EXPECT_EQ(kept.item.size(), 1);
    EXPECT_EQ(kept, fair.cont());
  }
}

TEST(GachaJourney, TheBallAndTheRevealFollowTheRarity) {
  // The order matters: isSeen lists the same four pictures, the first pair for a red ball and the
  // second for a rainbow one.
  constexpr const char* splendour[] = {"rare_18164", "img/radiation/radiation_256256.png", "rareSuper_39674",
                                       "img/radiation/radiation_rb_256256.png"};
  const struct {
    rules::Drum drum;
    int rarity;
    const char* ball;
    std::vector<bool> isSeen;
  } cases[] = {
      {rules::Drum::chara, 1, "ball_yellow_4040", {false, false, false, false}},
      {rules::Drum::item, 3, "ball_yellow_4040", {false, false, false, false}},
      {rules::Drum::chara, 4, "ball_red_4040", {true, true, false, false}},
      {rules::Drum::item, 5, "ball_rainbow_4040", {false, false, true, true}},
  };
  Fair fair(withPlovers(100));
  for (const auto& each : cases) {
    SCOPED_TRACE(each.rarity);
    fair.enter(to::Gacha{});
    const std::string_view typeName = fair.awaitPrize(each.drum, each.rarity);
    // The draw has to start within the second that awaitPrize found, so nothing slow may come
    // between. The first branch names Destination because the two screen types have no common type
    // of their own.
    fair.enter(each.drum == rules::Drum::chara ? Destination(to::GachaChara{}) : to::GachaItem{});
    fair.press(autoTurnButton);
    fair.until(each.ball, 1000);
    // The name must stay hidden while the ball is out, and the ball must be gone once the name
    // appears.
    EXPECT_FALSE(fair.sees(typeName));

    fair.until(finishButton, 4000);
    EXPECT_TRUE(fair.sees(typeName));
    EXPECT_FALSE(fair.sees(each.ball));
    std::vector<bool> isSeen;
    for (const char* picture : splendour) isSeen.push_back(fair.sees(picture));
    EXPECT_EQ(isSeen, each.isSeen);
  }
}

TEST(GachaJourney, AColouredDrumIsNoEmptyPromise) {
  constexpr int drums = 500;
  const struct {
    const char* type;
    double red, green;
  } cases[] = {{"fu", 0, 0}, {"suzume", 0, 0.2}, {"shake", 0.2, 0.16}};
  Fair fair(withPlovers(0));
  fair.enter(to::Gacha{});
  const Group stage = dynamic_cast<Screen&>(*fair.platform().scenes.current()).view();
  for (const auto& each : cases) {
    giveFighter(fair.cont(), "prize", each.type);
    double red = 0, green = 0;
    // Each drum lives for one round only; if it stayed on stage, its colour would be counted again
    // in the next.
    for (int count = 0; count < drums; ++count) {
      const Garagara drum(fair.services(), stage, axle, rules::Drum::chara, "prize", {});
      red += fair.sees("garagara_do_red_119119");
      green += fair.sees("garagara_do_green_119119");
    }
    // The allowance is a third of the expected share: 0.2 of 500 drums is 100, give or take 33. An
    // expected 0 allows nothing, so one wrongly coloured drum fails the test.
    EXPECT_NEAR(red / drums, each.red, each.red / 3) << each.type;
    EXPECT_NEAR(green / drums, each.green, each.green / 3) << each.type;
  }
}

TEST(GachaJourney, RefusalsComeInOrderAndChangeNothing) {
  Cont crowded = withPlovers(1);
  fillRoster(crowded, g::charaKeepLimit);
  // The roster is full and the bag has one place left. With a single plover, both buttons must
  // still name the plovers first, as the price is checked before the room.
  fillBag(crowded, g::itemKeepLimit - 1);
  Fair fair(crowded);
  fair.walkToTheMenu();
  const auto expectRefusal = [&](std::string_view button, std::string_view text) {
    const Cont before = fair.cont();
    fair.press(button);
    fair.until(text, 500);
    fair.answer(str::yes);
    EXPECT_EQ(fair.cont(), before);
  };
  expectRefusal(charaButton, str::tarinaiShirochidori);
  expectRefusal(itemButton, str::tarinaiShirochidori);
  fair.cont().gachaItem = 4;
  expectRefusal(charaButton, str::ooiChara);

  // This draw takes the last place in the bag and leaves 2 plovers, enough for another item, so
  // the refusals that follow can only be about room.
  fair.buyADraw(itemButton);
  fair.turnAndWatch();
  expectRefusal(oneMoreItem, str::ooiItem);
  fair.press(finishButton);
  fair.until(to::Gacha::id, 1000);
  expectRefusal(itemButton, str::ooiItem);
}

TEST(GachaJourney, ACollectionMissionIsMarkedOnTheReturnToTheMenu) {
  constexpr int tenItemTypes = 14;
  Cont collector = withPlovers(2);
  // The nine types that no drum holds, so whatever is drawn is the tenth.
  for (const char* type : {"muscat", "budo", "maguro", "samon", "eraser", "papri", "egg", "fork", "ninjin"})
    collector.library.item[itemAsset(type).libNum] = LibraryMark::seen;
  Fair fair(collector);
  fair.walkToTheMenu();
  fair.buyADraw(itemButton);
  fair.turnAndWatch();
  // The tenth type is already drawn, yet the mission is marked only when the menu is entered
  // again.
  EXPECT_FALSE(fair.cont().mission.contains(tenItemTypes));
  fair.press(finishButton);
  fair.until(to::Gacha::id, 1000);
  EXPECT_THAT(fair.cont().mission, Contains(std::pair<const int, GoalMark>(tenItemTypes, GoalMark::achieve)));
}

}  // namespace
}  // namespace pelloran
