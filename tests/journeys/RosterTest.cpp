/*
 * Works through the screens where fighters are looked after: the hub, the sorted list, and the
 * details overlay with its training, combining, evolution, items, name, speed and preview. The
 * fixture is itself the driver, so a test edits cont() directly and then enters a screen, which is
 * built from that state. Most work on the overlay runs between openDetails and closeDetails, and
 * the latter also proves that the info page answers again. Where an outcome depends on chance,
 * loadDice fixes it shortly before the confirming touch.
 */
#include <gmock/gmock.h>

#include "gen/catalog/str.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"
#include "script/rules/fighterCare.h"
#include "support/Playtest.h"
#include "support/progress.h"

namespace pelloran {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char training[] = "training_def_8834", speedAdjust[] = "speedAdjust_def_6434",
               changeItem[] = "changeE_def_8834", takeOff[] = "takeOff_def_8834",
               evolution[] = "evolution_def_8834", composite[] = "composite_def_8834",
               changeName[] = "changeName_def_8824", preview[] = "attack_def_7324",
               closeTab[] = "tab_peke_def_6038", skip[] = "skip_def_8834", ok[] = "ok_def_8834",
               infoPage[] = "back_charaInfo_476246", check[] = "check_4040", success[] = "success_200100",
               greatSuccess[] = "success_great_306101";
constexpr Point anywhere{300, 60}, skipAt{516, 249};
// The width is the distance from one digit to the next, the height that from a digit's centre to
// the arrow above or below it.
constexpr Extent arrowStep{24, 40};

class Roster : public testing::Test, public Playtest {
 protected:
  Roster() {
    // Keeps the record on the same day as the clock. A time ahead of the clock would make the hub
    // hide the daily tasks.
    cont().historyTime = platform().now();
    cont().money = 100'000;
  }

  // It is named after its id.
  CharaRecord& give(const OrgId& id, std::string_view type) { return giveFighter(cont(), id, type); }

  // Enters the list anew, so it shows what the test has just changed in cont(). A failed ASSERT
  // here leaves this helper but not the test that called it; the same goes for closeDetails.
  void openDetails(std::string_view name) {
    enter(to::EquipComp{});
    go(name);
    ASSERT_EQ(overlay(), to::CharaInfo::id);
  }

  // Fails unless the info page is shown and answers to touches.
  void closeDetails() {
    ASSERT_TRUE(sees(infoPage));
    go(closeTab);
    ASSERT_EQ(overlay(), "");
  }

  // Presses the arrows of a number input, digit by digit. `ones` is the centre of its last digit.
  void dial(Point ones, int amount) {
    // Screen y grows downwards, so the arrows that raise a digit lie at a negative offset. The
    // presses add to what the input already shows. For -30 the ones get no press, then the tens,
    // one step to the left, get three on the lower arrow; 0 presses nothing.
    const double y = amount > 0 ? -arrowStep.height : arrowStep.height;
    for (int rest = std::abs(amount); rest > 0; rest /= 10, ones.x -= arrowStep.width) {
      for (int press = 0; press < rest % 10; ++press) tap(ones + Point{0, y});
    }
  }

  void offer(Stat stat, int amount) {
    // The last digit lies two digits to the right of the input's own place.
    dial(placeOf(pagePos::training::columns, stat) + pagePos::training::input + Point{2 * arrowStep.width, 0},
         amount);
  }

  // Makes the next draw a great success, or not.
  void loadDice(bool (*draw)(Random&), bool isGreat) {
    // Tries seeds from 0 upwards on a generator of its own until the draw comes out as wanted,
    // then gives that seed to the game. It holds for the very next draw, so nothing random may
    // happen between this call and the confirming touch. A result that `draw` can never give would
    // loop for ever.
    int seed = 0;
    for (Random trial(seed); draw(trial) != isGreat;) trial.seed(++seed);
    platform().random.seed(seed);
  }

  void watchAndLeaveStage(std::string_view banner) {
    // The limit leaves room for a show that plays to its end without a skip. The two taps then
    // lead back to the page.
    until(banner, 12'000);
    tap(anywhere);
    tap(anywhere);
    settle();
  }

  // Those of the given texts that are on the screen, in reading order.
  std::vector<std::string> inOrder(const std::set<std::string>& texts) {
    // A text that is not in sight is simply left out, so comparing with a full list finds missing
    // cards as well as misplaced ones.
    std::vector<Sighting> seen = sightings();
    std::erase_if(seen, [&](const Sighting& each) { return !texts.contains(each.name); });
    std::ranges::sort(seen, {},
                      [](const Sighting& each) { return std::pair(each.bounds.top, each.bounds.left); });
    std::vector<std::string> names;
    for (const Sighting& each : seen) names.push_back(each.name);
    return names;
  }
};

TEST_F(Roster, TheHubLeadsToEachOfItsScreensAndBack) {
  const std::pair<const char*, SceneId> ways[] = {
      {"equ_comp_def_16055", to::EquipComp::id},     {"formDeck_def_16055", to::FormDeck::id},
      {"buyChara_def_10634", to::BuyChara::id},      {"sellChara_def_10634", to::SellChara::id},
      {"sellItem_def_10634", to::SellItem::id},      {"dairy_def_13932", to::Dairy::id},
      {"mission_def_13932", to::Mission::id},        {"libraryChara_def_3432", to::Library::id},
      {"libraryItem_def_3432", to::LibraryItem::id},
  };
  // A choice left over from a quest must not divert any of the ways back from the hub.
  services().variables.quickDeck = QuestChoice{1, "1_1", "left over"};
  enter(to::Chara{});
  for (const auto& [button, destination] : ways) {
    go(button);
    EXPECT_EQ(scene(), destination);
    back();
    ASSERT_EQ(scene(), to::Chara::id) << button;
  }
}

TEST_F(Roster, TheHubMarksWhatIsWaitingAndHidesTheDailyTasksFromAClockSetBack) {
  cont().library = {};
  cont().dairy[1] = GoalMark::taken;
  enter(to::Chara{});
  EXPECT_FALSE(sees("get_3424") || sees("new_002_3424"));

  cont().dairy[3] = GoalMark::achieve;
  cont().library.item[1] = LibraryMark::isNew;
  // The hub is entered again because its marks are worked out when it is built.
  enter(to::Chara{});
  EXPECT_TRUE(sees("get_3424"));
  // Exactly one mark: a new item must not mark the fighters' library as well.
  EXPECT_EQ(find("new_002_3424").size(), 1U);

  // Puts the record an hour ahead of the clock, which looks the same as a clock set back. The
  // button goes, and the mark for task 3 goes with it although the task is still unclaimed.
  cont().historyTime += 3600;
  enter(to::Chara{});
  EXPECT_FALSE(sees("dairy_def_13932") || sees("get_3424"));
}

TEST_F(Roster, TheListSortsByWhatTheCardsShow) {
  cont().chara.clear();
  giveItem(cont(), "feather", "akaiHane");  // speed +240
  give("bomb", "zb_hijo").TS += 3;          // power 1940, speed 200
  give("wall", "gesoku").TS += 2;           // HP 200
  give("bird", "hato").TS += 1;
  // The feather's 240 lifts the wall above the bomb's 200 in the order by speed.
  cont().chara["wall"].EI = "feather";
  cont().chara["bird"].LK = 9;
  const std::pair<std::string, std::vector<std::string>> orders[] = {
      {"new", {"bomb", "wall", "bird"}},   {"type", {"wall", "bird", "bomb"}},
      {"hp", {"wall", "bird", "bomb"}},    {"power", {"bomb", "bird", "wall"}},
      {"speed", {"wall", "bomb", "bird"}}, {"luck", {"bird", "bomb", "wall"}},
  };
  enter(to::EquipComp{});
  EXPECT_TRUE(sees("270"));
  // The sort button shows the order in force, and pressing it moves on to the next. So each row is
  // checked first, and its press brings about the order of the row after it.
  for (const auto& [button, names] : orders) {
    EXPECT_EQ(inOrder({"bomb", "wall", "bird"}), names) << button;
    go("img/book_sortBtn/" + button + "_10828.png");
  }
}

TEST_F(Roster, TheListIsRebuiltOnItsPageWhenTheDetailsClose) {
  fillRoster(cont(), 10);
  // The earliest time sorts it last, on the page that the swipe reaches.
  give("oldest", "fu").TS = 1;
  enter(to::EquipComp{});
  swipeLeft(100);
  go("oldest");
  go("lock_open_4040");
  closeDetails();
  EXPECT_TRUE(cont().chara["oldest"].isLock);
  EXPECT_TRUE(sees("oldest") && sees("lock_close_1212"));
}

TEST_F(Roster, TheInfoPageOffersOnlyWhatSuitsTheFighter) {
  cont().chara.clear();
  give("plain", "kappamaki");
  // At the highest luck there is nothing left to gain from combining, so that button is withheld
  // too.
  give("evolved", "kappamaki2").LK = g::highestAllyLuck;
  give("wall", "gesoku").isLock = true;
  give("bomb", "zb_hijo");
  const std::pair<const char*, std::set<std::string>> withheld[] = {
      {"plain", {}},
      {"evolved", {evolution, composite}},
      {"wall", {evolution, changeName}},
      {"bomb", {changeName, training, speedAdjust, changeItem, takeOff, evolution, composite}},
  };
  for (const auto& [name, buttons] : withheld) {
    openDetails(name);
    for (const char* button :
         {changeName, training, speedAdjust, changeItem, takeOff, evolution, composite, preview})
      EXPECT_EQ(find(button).at(0).alpha < 1, buttons.contains(button)) << name << ' ' << button;
    // The comparison is with a std::string, so it compares the text and not the pointers.
    EXPECT_EQ(sees("lock_open_4040") || sees("lock_close_4040"), name != std::string("bomb"));
    closeDetails();
  }
}

TEST_F(Roster, TrainingSpendsWhatWasDialledAndShowsItsVerdict) {
  struct Case {
    std::string type, minimumCost;
    int forHP, forPower;
    bool isGreat;
    std::string banner;
    int HP;
    // Empty for a fighter that can only defend and has no power to train.
    std::optional<int> PW;
  };
  // The pupil starts at 40 HP and 30 power, as the failure shows by leaving them alone. The first
  // row gains 9 and 4, and a great success turns that into 14 and 6. Spending 89 where 90 is the
  // minimum fails even with lucky dice, and the money is gone all the same. Exactly the minimum of
  // 27 is enough to take the wall from 200 to 201.
  const Case cases[] = {
      {"paseriChan", "90", 1000, 500, false, success, 49, 34},
      {"paseriChan", "90", 1000, 500, true, greatSuccess, 54, 36},
      {"paseriChan", "90", 89, 0, true, "success_failure_200100", 40, 30},
      {"kappamaki2", "27", 100, 0, false, success, 63, 30},
      {"gesoku", "27", 27, 0, false, success, 201, std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.type + ' ' + each.banner);
    const CharaRecord& fighter = give("pupil", each.type);
    const Money before = cont().money;
    openDetails("pupil");
    go(training);
    EXPECT_TRUE(sees(str::minimumCost + each.minimumCost));
    EXPECT_EQ(sees("defenseOnly_12048"), !each.PW);
    offer(Stat::maxHP, each.forHP);
    offer(Stat::power, each.forPower);
    loadDice(g::isGreatSuccessTraining, each.isGreat);
    // The second tap must not pay or train again; the sum checked below is that of one training.
    doubleTap(training);
    watchAndLeaveStage(each.banner);
    EXPECT_EQ(std::pair(*fighter.HP, fighter.PW), std::pair(each.HP, each.PW));
    EXPECT_EQ(before - cont().money, each.forHP + each.forPower);
    EXPECT_EQ(services().heading.get(Heading::Kind::money), cont().money);
    closeDetails();
  }
}

TEST_F(Roster, CombiningUsesUpThePickedMaterialsAlone) {
  give("subject", "kappamaki").LK = 10;
  give("twin", "kappamaki");
  give("elder", "kappamaki2");
  give("bomb", "zb_hijo").LK = 7;
  give("spared", "kappamaki");
  give("locked", "kappamaki").isLock = true;
  openDetails("subject");
  go(composite);
  // This pick is undone by the reset, so it must not count among the materials below.
  press("spared");
  go("reset_def_8834");
  const std::string inDeck = cont().chara["f002"].NM;
  // The subject itself, the locked fighter and the one in the deck cannot be picked. The second
  // press on "spared" takes it back, which leaves twin, elder and bomb.
  for (const std::string& name :
       std::vector<std::string>{"subject", "locked", inDeck, "twin", "spared", "elder", "spared", "bomb"})
    press(name);
  EXPECT_EQ(find(check).size(), 3U);

  go(composite);
  loadDice(g::isGreatSuccessComposite, true);
  answer(str::yes);
  // Drops the sounds made so far, so that the count below covers the show alone.
  takeSounds();
  watchAndLeaveStage(greatSuccess);
  EXPECT_THAT(takeSounds(), Contains(HasSubstr("puyon")).Times(4));
  EXPECT_EQ(cont().chara["subject"].LK, 24);
  EXPECT_EQ(services().heading.get(Heading::Kind::money), 100'000 - 5400);
  closeDetails();
  EXPECT_THAT(inOrder({"twin", "elder", "bomb", "spared"}), ElementsAre("spared"));
}

TEST_F(Roster, EvolutionShowsTheOldFormThenTheNewAndOffersTheNextStep) {
  // One for each of the two steps, so the heading must end at 0.
  cont().evolutionItem = 2;
  const CharaRecord& fighter = give("pencil", "pegsil");
  openDetails("pencil");
  for (const char* form : {"pegsilAct2", "pegsilAct3"}) {
    const std::string_view typeName = str::chara(form).typeName;
    go(evolution);
    answer(str::yes);
    // The record changes as soon as the question is answered, while the stage still holds back the
    // new form's name and the skip button.
    EXPECT_EQ(fighter.CT, form);
    EXPECT_FALSE(sees(typeName) || sees(skip));
    until(typeName, 5000);
    wait(1100);
    watchAndLeaveStage(typeName);
  }
  EXPECT_TRUE(sees("evo_sumi_5520"));
  EXPECT_EQ(services().heading.get(Heading::Kind::totalEvolutionItem), 0);
  closeDetails();
}

TEST_F(Roster, AnItemIsPutOnTakenFromAnotherAndTakenOff) {
  giveItem(cont(), "free", "baran");
  giveItem(cont(), "worn", "brief");
  const CharaRecord& fighter = give("subject", "hato");
  CharaRecord& other = give("other", "fu");
  other.EI = "worn";
  openDetails("subject");
  go(changeItem);
  EXPECT_FALSE(sees(changeItem));
  press("brief_icon_4040");
  // Works on one snapshot of the screen, where a later position means nearer to the front.
  const auto layerOf = [seen = sightings()](std::string_view name) {
    return std::ranges::find(seen, name, &Sighting::name) - seen.begin();
  };
  EXPECT_LT(layerOf(check), layerOf("used_e_1212")) << "the worn mark lies over the check mark";
  press("baran_icon_4040");
  // Picking the second item has replaced the first, so a single check mark is left.
  EXPECT_EQ(find(check).size(), 1U);
  go(changeItem);
  EXPECT_EQ(fighter.EI, "free");
  EXPECT_TRUE(sees("(+30)"));

  go(changeItem);
  // The item that the fighter already wears cannot be picked.
  press("subject_e_4015");
  EXPECT_FALSE(sees(check));
  press("brief_icon_4040");
  go(changeItem);
  EXPECT_TRUE(sees(rules::takeItemQuestion(other)));
  answer(str::no);
  EXPECT_EQ(other.EI, "worn");
  // The refusal has kept the pick, so the question can be asked again without choosing anew.
  go(changeItem);
  answer(str::yes);
  EXPECT_EQ(fighter.EI, "worn");
  // An item has one wearer, so putting it on here takes it off the other.
  EXPECT_EQ(other.EI, std::nullopt);

  go(takeOff);
  EXPECT_EQ(fighter.EI, std::nullopt);
  EXPECT_FALSE(sees("(+40)"));
  closeDetails();
}

TEST_F(Roster, AnyNameThatFitsIsShownAndSavedAsTyped) {
  give("subject", "hato");
  openDetails("subject");
  // Quotes, a backslash and a percent sign must pass through the display and the save unchanged,
  // and the W's test the width.
  for (const char* name : {"たんぽぽ姫", "\"a\\n'%s\\", "▲▶■", "WWWWWWWWWWWWWWW"}) {
    go(changeName);
    type(name);
    go(ok);
    settle();
    EXPECT_TRUE(sees(name)) << name;
    services().saver.save();
    EXPECT_EQ(savedCont().chara["subject"].NM, name);
  }
  EXPECT_TRUE(sees("headingBack_57624"));
  closeDetails();
}

TEST_F(Roster, TheSpeedIsLoweredWithinItsBounds) {
  constexpr Point ones{530, 92};
  CharaRecord& fighter = give("runner", "kappamaki2");  // its line starts at 60
  fighter.SP = 150;
  openDetails("runner");
  go(speedAdjust);
  settle();
  // Each amount is dialled on top of the number left by the one before, since answering no keeps
  // it. From 150, -30 gives 120; +100 stops at the current speed of 150; -300 stops at the line's
  // 60; +12 gives 72.
  const std::pair<int, int> steps[] = {{-30, 120}, {100, 150}, {-300, 60}, {12, 72}};
  for (const auto& [dialled, chosen] : steps) {
    dial(ones, dialled);
    go("decide_def_8834");
    EXPECT_TRUE(sees(rules::speedQuestion(fighter, chosen))) << dialled;
    answer(str::no);
  }
  EXPECT_EQ(fighter.SP, 150);
  // Nothing is dialled again: the input still stands at 72.
  go("decide_def_8834");
  answer(str::yes);
  EXPECT_TRUE(sees(str::decideResultSpeed));
  answer(str::yes);
  EXPECT_EQ(fighter.SP, 72);
  closeDetails();
}

TEST_F(Roster, RefusalsAndWaysBackChangeNothing) {
  // One short of the 2000 offered in training below.
  cont().money = 1999;
  give("subject", "fu").SP = 200;
  give("twin", "fu");
  giveItem(cont(), "item", "baran");
  openDetails("subject");
  const Cont before = cont();
  const auto expectRefusal = [&](const char* button, const char* notice) {
    go(button);
    EXPECT_TRUE(sees(notice)) << notice;
    answer(str::yes);
  };

  expectRefusal(evolution, str::needAkachidori);
  go(training);
  expectRefusal(training, str::notSelectedMoney);
  offer(Stat::speed, 2000);
  expectRefusal(training, str::tarinaiMoney);
  back();
  go(composite);
  expectRefusal(composite, str::notSelectedChara);
  press("twin");
  expectRefusal(composite, str::tarinaiMoney);
  back();
  go(composite);
  // Going back has dropped the pick of the twin.
  EXPECT_FALSE(sees(check));
  back();
  go(changeItem);
  press("baran_icon_4040");
  back();
  go(changeName);
  expectRefusal(ok, str::noName);
  // One character longer than the five-character name that is accepted in the naming test.
  type("たんぽぽ太郎");
  expectRefusal(ok, str::nameOverLen);
  go("cancel_def_8834");
  go(speedAdjust);
  settle();
  dial({530, 92}, -10);
  back();

  EXPECT_TRUE(sees("headingBack_57624"));
  closeDetails();
  EXPECT_TRUE(cont() == before);
}

TEST_F(Roster, ThePreviewChangesNothingAndGivesTheMenuBack) {
  constexpr Point slot{50, 260};
  give("fighter", "kappamaki");
  give("bomb", "zb_hijo");
  const Cont before = cont();
  // The first is left while it still slides in.
  for (const auto& [name, fightTime] : {std::pair{"fighter", 0}, {"fighter", 15'000}, {"bomb", 15'000}}) {
    openDetails(name);
    press(preview);
    until("attackViewTest_24841");
    wait(300);
    // With no fight time the preview is left during its entrance. Otherwise the fighter is sent
    // out first, and the battle must be heard.
    if (fightTime > 0) {
      settle();
      drag(slot, slot + Point{120, 0});
      takeSounds();
      wait(fightTime);
      EXPECT_THAT(takeSounds(), Contains(HasSubstr("sound_quest/"))) << name;
    }
    back();
    settle();
    EXPECT_FALSE(sees("attackViewTest_24841"));
    takeSounds();
    closeDetails();
    // The menu's click must sound again once the preview's battle is gone.
    EXPECT_THAT(takeSounds(), Contains("sound_system/click.wav"));
  }
  EXPECT_TRUE(cont() == before);
}

// The skips fall in the fade-in, where they do nothing, and in walks, strikes, pops and the flash.
TEST_F(Roster, ASkipAtAnyMomentEndsInOneVerdict) {
  give("subject", "suzume");
  openDetails("subject");
  for (const bool isTraining : {true, false}) {
    // Steps of 11 and 4 ticks spread the skip over the whole show, and neither lands on 15, where
    // the checks below divide.
    for (int ticks = 0; ticks < (isTraining ? 215 : 100); ticks += isTraining ? 11 : 4) {
      SCOPED_TRACE(std::to_string(ticks) + (isTraining ? " into a training" : " into a combining"));
      if (isTraining) {
        go(training);
        offer(Stat::maxHP, 1000);
        loadDice(g::isGreatSuccessTraining, false);
        press(training);
      } else {
        // Combining uses the bomb up, so each round needs a new one.
        give("bomb", "zb_hijo");
        go(takeOff);  // rebuilds the page, which then offers to combine
        go(composite);
        press("bomb");
        go(composite);
        loadDice(g::isGreatSuccessComposite, false);
        press(str::yes);
      }
      tick(ticks);
      takeSounds();
      tap(skipAt);
      if (ticks > 15) {
        EXPECT_FALSE(sees("cha_1_9595") || sees("cha_2_9595")) << "the serving dolls go at once";
      }
      // A skip in the fade-in is ignored and the show runs its full length; a later one must bring
      // the verdict soon.
      until(success, ticks < 15 ? 9000 : 1600);
      // Time for a second verdict to be heard if the skip and the show both led to one.
      wait(3000);
      EXPECT_THAT(takeSounds(), Contains(HasSubstr("tsudumi")).Times(1));
      watchAndLeaveStage(success);
      ASSERT_FALSE(sees(success));
    }
  }
  closeDetails();
}

TEST_F(Roster, LeavingTheScreenInTheMiddleOfAnythingIsClean) {
  cont().evolutionItem = 99;
  give("twin", "fu");
  for (const char* button :
       {training, changeItem, composite, speedAdjust, evolution, changeName, preview, closeTab}) {
    for (const int ticks : {2, 14, 40}) {
      // Renewed each time, because an earlier round may have changed the fighter, as evolution
      // does.
      give("subject", "fu");
      openDetails("subject");
      press(button);
      // Evolution asks first, so its show starts counting ticks from the answer.
      if (button == evolution) answer(str::yes);
      tick(ticks);
      enter(to::Chara{});
      // Gives whatever was still under way on the old screen time to run out, before the hub has
      // to prove that it works.
      wait(1000);
      EXPECT_TRUE(sees("headingBack_57624"));
      go("equ_comp_def_16055");
      ASSERT_EQ(scene(), to::EquipComp::id) << button << ' ' << ticks;
    }
  }
}

}  // namespace
}  // namespace pelloran
