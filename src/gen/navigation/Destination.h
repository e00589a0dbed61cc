// Every screen and overlay of the game, each with what it must be told when it is entered:
//
//   navigator.gotoScene(to::QuestS{.questL_num = 3});
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pelloran {

// A chosen stage.
struct QuestChoice {
  std::optional<int> questL_num;  // its chapter; a bonus stage has none
  std::string questS_id;
  std::string questViewName;

  bool isBonus() const { return !questL_num; }
  bool operator==(const QuestChoice&) const = default;
};

using SceneId = std::string_view;

namespace to {

// clang-format off
// The opening, or after a battle the ending; and the title.
struct Movie { static constexpr SceneId id = "scene.movie"; };
struct Start { static constexpr SceneId id = "scene.start"; };

// The five home screens.
struct Quest { static constexpr SceneId id = "scene.quest"; };
struct Chara { static constexpr SceneId id = "scene.chara"; };
struct Queen { static constexpr SceneId id = "scene.queen"; };
struct Gacha { static constexpr SceneId id = "scene.gacha"; };
struct Setting { static constexpr SceneId id = "scene.setting"; };

// Beneath the fighter hub.
struct EquipComp { static constexpr SceneId id = "scene.equip_comp"; };
struct BuyChara { static constexpr SceneId id = "scene.buyChara"; };
struct SellChara { static constexpr SceneId id = "scene.sellChara"; };
struct SellItem { static constexpr SceneId id = "scene.sellItem"; };
struct Dairy { static constexpr SceneId id = "scene.dairy"; };
struct Mission { static constexpr SceneId id = "scene.mission"; };
struct Library { static constexpr SceneId id = "scene.library"; };
struct LibraryItem { static constexpr SceneId id = "scene.library_item"; };
struct Item { static constexpr SceneId id = "scene.item"; };

// The two drums, the special-attack demonstration and the chapter list.
struct GachaChara { static constexpr SceneId id = "scene.gachaChara"; };
struct GachaItem { static constexpr SceneId id = "scene.gachaItem"; };
struct ModKamehameha { static constexpr SceneId id = "scene.modKamehameha"; };
struct QuestL { static constexpr SceneId id = "scene.questL"; };
// clang-format on

// The stages of a chapter.
struct QuestS {
  static constexpr SceneId id = "scene.questS";
  int questL_num = 1;
};

// The choice of deck and special attack before a battle.
struct SelectedDandK {
  static constexpr SceneId id = "scene.selected_DandK";
  QuestChoice quest;
  bool isSameQuest = false;  // reached by the quest home's same-quest button, so Back leads there
};

// The deck editor.
struct FormDeck {
  static constexpr SceneId id = "scene.formDeck";
  std::optional<QuestChoice> quest;  // given only by the pre-battle screen
  bool isSameQuest = false;
};

// A quest battle or the deck trial.
struct Game {
  static constexpr SceneId id = "scene.game";
  std::string questS_id;
  std::string selectedKamehamehaType;
  bool isSameQuest = false;  // handed back to the deck editor after a trial
};

// The overlays.
struct Tutorial {
  static constexpr SceneId id = "scene.tab_tutorial";
  bool isLightTutorial = false;
};

struct CharaInfo {
  static constexpr SceneId id = "scene.tab_charaInfo";
  std::string selectedCharaOrgId;
};

struct LibraryCharaInfo {
  static constexpr SceneId id = "scene.tab_libraryCharaInfo";
  int charaNum = 1;
  std::string charaType;
};

struct LibraryItemInfo {
  static constexpr SceneId id = "scene.tab_libraryItemInfo";
  int itemNum = 1;
  std::string itemType;
};

}  // namespace to

using Destination =
    std::variant<to::Movie, to::Start, to::Quest, to::Chara, to::Queen, to::Gacha, to::Setting, to::EquipComp,
                 to::BuyChara, to::SellChara, to::SellItem, to::Dairy, to::Mission, to::Library,
                 to::LibraryItem, to::Item, to::GachaChara, to::GachaItem, to::ModKamehameha, to::QuestL,
                 to::QuestS, to::SelectedDandK, to::FormDeck, to::Game, to::Tutorial, to::CharaInfo,
                 to::LibraryCharaInfo, to::LibraryItemInfo>;

SceneId idOf(const Destination& destination);

}  // namespace pelloran
