#include "scene/screens.h"

#include <algorithm>

// The opening and the settings
#include "scene/opening/MovieScene.h"
#include "scene/opening/StartScene.h"
#include "scene/setting/SettingScene.h"
#include "scene/setting/TutorialOverlay.h"

// The road to a battle
#include "scene/quest/QuestLScene.h"
#include "scene/quest/QuestSScene.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/SelectedDandKScene.h"

// Battles
#include "scene/battle/GameScene.h"
#include "scene/battle/ModKamehamehaScene.h"

// Decks, the fortress and goals
#include "scene/deck/FormDeckScene.h"
#include "scene/fortress/QueenScene.h"
#include "scene/goals/ClaimScene.h"

// Fighters
#include "scene/roster/CharaScene.h"
#include "scene/roster/EquipCompScene.h"
#include "scene/roster/charaInfo/CharaInfoOverlay.h"

// Shops, collections and drums
#include "scene/gacha/DrumScene.h"
#include "scene/gacha/GachaScene.h"
#include "scene/library/LibraryInfoOverlay.h"
#include "scene/library/LibraryScene.h"
#include "scene/trade/BuyCharaScene.h"
#include "scene/trade/ItemScene.h"
#include "scene/trade/SellScene.h"

namespace pelloran {
namespace {

struct Entry {
  SceneId id;
  std::unique_ptr<Scene> (*build)(Services&, Group view, const Destination&);
};

// A screen is constructed from the services, its view and, if it has parameters, its destination.
// One class that serves two screens is told which `twin` it is.
template <class To, class TheScreen, auto... twin>
constexpr Entry screen{
    To::id, [](Services& services, Group view, const Destination& destination) -> std::unique_ptr<Scene> {
      if constexpr (std::is_empty_v<To>) {
        return std::make_unique<TheScreen>(services, std::move(view), twin...);
      } else {
        return std::make_unique<TheScreen>(services, std::move(view), std::get<To>(destination));
      }
    }};

constexpr Entry screens[] = {
    // The opening and the settings
    screen<to::Movie, MovieScene>,
    screen<to::Start, StartScene>,
    screen<to::Setting, SettingScene>,
    screen<to::Tutorial, TutorialOverlay>,

    // The road to a battle
    screen<to::Quest, QuestScene>,
    screen<to::QuestL, QuestLScene>,
    screen<to::QuestS, QuestSScene>,
    screen<to::SelectedDandK, SelectedDandKScene>,

    // Battles
    screen<to::Game, GameScene>,
    screen<to::ModKamehameha, ModKamehamehaScene>,

    // Decks, the fortress and goals
    screen<to::FormDeck, FormDeckScene>,
    screen<to::Queen, QueenScene>,
    screen<to::Mission, ClaimScene, rules::GoalList::mission>,
    screen<to::Dairy, ClaimScene, rules::GoalList::dairy>,

    // Fighters
    screen<to::Chara, CharaScene>,
    screen<to::EquipComp, EquipCompScene>,
    screen<to::CharaInfo, CharaInfoOverlay>,

    // Shops, collections and drums
    screen<to::BuyChara, BuyCharaScene>,
    screen<to::Item, ItemScene>,
    screen<to::SellChara, SellScene, SellScene::Goods::chara>,
    screen<to::SellItem, SellScene, SellScene::Goods::item>,
    screen<to::Library, LibraryScene, rules::Collection::chara>,
    screen<to::LibraryItem, LibraryScene, rules::Collection::item>,
    screen<to::LibraryCharaInfo, LibraryInfoOverlay>,
    screen<to::LibraryItemInfo, LibraryInfoOverlay>,
    screen<to::Gacha, GachaScene>,
    screen<to::GachaChara, DrumScene, rules::Drum::chara>,
    screen<to::GachaItem, DrumScene, rules::Drum::item>,
};

constexpr const Entry* entryOf(SceneId id) { return std::ranges::find(screens, id, &Entry::id); }

template <class... To>
constexpr bool areAllListed(std::type_identity<std::variant<To...>>) {
  return ((entryOf(To::id) != std::end(screens)) && ...);
}
static_assert(areAllListed(std::type_identity<Destination>{}), "a destination has no screen");

}  // namespace

std::unique_ptr<Scene> buildScreen(Services& services, const Destination& destination, Group view) {
  return entryOf(idOf(destination))->build(services, std::move(view), destination);
}

}  // namespace pelloran
