/*
 * Builds the fighter hub: two counts of what is held, and buttons to the lists, the shop, the
 * goals and the collections. The small add functions build on one another, with addWay() making
 * the plain button and addGoals() and addCollection() putting a mark beside it. Counts and marks
 * are worked out as the scene is built, so they show the state at that moment.
 */
#include "scene/roster/CharaScene.h"

#include <algorithm>

#include "gen/catalog/Color.h"
#include "scene/resetDairy.h"
#include "script/rules/goals.h"

namespace pelloran {
namespace {

constexpr std::string_view backPicture = "img/scene_back/chara_room_568210.png";
constexpr Point charaCountAt{107, 42}, itemCountAt{303, 42};
// Offsets such as this one are added to the place of a plate or button. For the fighters' plate at
// 107, 42 the number lands at 196, 33.
constexpr Point numberFromPlate{89, -9};
constexpr Point listAt{107, 98}, deckAt{303, 98};
constexpr Point buyAt{80, 160}, sellCharaAt{205, 160}, sellItemAt{330, 160};
constexpr Point dairyAt{490, 116}, missionAt{490, 160};
constexpr Point getMarkFromButton{-78, -4};
constexpr Point libraryAt{466, 45}, libraryItemAt{514, 45};
constexpr Point newMarkFromButton{0, 26};

}  // namespace

CharaScene::CharaScene(Services& services, Group view) : Screen(services, view) {
  view.image(backPicture, {}, {.anchor = Anchor::topLeft});
  addCount("back_chara_19124", charaCountAt, cont().chara.size(), g::charaKeepLimit);
  addCount("back_item_19124", itemCountAt, cont().item.size(), g::itemKeepLimit);
  addWay("equ_comp_def_16055", listAt, to::EquipComp{});
  // Written out instead of using addWay(), because the quick deck must be cleared before the deck
  // screen opens from here.
  button("formDeck_def_16055", deckAt, [this] {
    variables().quickDeck.reset();
    leaveBehindSpinner(to::FormDeck{});
  });
  addWay("buyChara_def_10634", buyAt, to::BuyChara{});
  addWay("sellChara_def_10634", sellCharaAt, to::SellChara{});
  addWay("sellItem_def_10634", sellItemAt, to::SellItem{});

  // Comes before the goal buttons, so that the daily button and both reward marks are decided on
  // the state after the reset.
  resetDairy(services);
  if (rules::isDairyAvailable(cont(), now()))
    addGoals("dairy_def_13932", dairyAt, to::Dairy{},
             rules::hasRewardWaiting(cont(), rules::GoalList::dairy));
  addGoals("mission_def_13932", missionAt, to::Mission{},
           rules::hasRewardWaiting(cont(), rules::GoalList::mission));
  addCollection("libraryChara_def_3432", libraryAt, to::Library{}, cont().library.chara);
  addCollection("libraryItem_def_3432", libraryItemAt, to::LibraryItem{}, cont().library.item);
}

// The number turns red as soon as the limit is reached, not just when it is passed: with a limit
// of 50, 49 is black and 50 is red.
void CharaScene::addCount(std::string_view plate, Point at, std::size_t count, int limit) {
  const int held = static_cast<int>(count);
  view().image(sheet::scene[plate], at);
  Imaber(view(), held,
         {.at = at + numberFromPlate, .color = held >= limit ? Color::red : Color::black, .maxVal = limit});
}

// The destination is moved into the button's callback, which keeps its own copy for as long as the
// button exists.
void CharaScene::addWay(std::string_view frame, Point at, Destination destination) {
  button(frame, at, [this, destination = std::move(destination)] { leaveBehindSpinner(destination); });
}

// The mark is a separate picture laid at an offset from the button, so it takes no part in the
// tap.
void CharaScene::addGoals(std::string_view frame, Point at, Destination destination, bool hasReward) {
  addWay(frame, at, std::move(destination));
  if (hasReward) view().image(sheet::gen["get_3424"], at + getMarkFromButton);
}

void CharaScene::addCollection(std::string_view frame, Point at, Destination destination,
                               const LibraryMarks& marks) {
  addWay(frame, at, std::move(destination));
  // One unseen type is enough for the mark. A collection with no entries gets none, as any_of is
  // false for an empty range.
  if (std::ranges::any_of(marks, [](const auto& mark) { return mark.second == LibraryMark::isNew; }))
    view().image(sheet::gen["new_002_3424"], at + newMarkFromButton);
}

}  // namespace pelloran
