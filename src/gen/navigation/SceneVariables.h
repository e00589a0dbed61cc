// What the screens remember from one visit to the next. None of it is saved.
#pragma once

#include <optional>

#include "gen/navigation/Destination.h"

namespace pelloran {

// Where the player was in a list. Both count from 1.
struct ListPlace {
  int page = 1;
  int comparator = 1;
};

struct SceneVariables {
  std::optional<QuestChoice> sameQuest;  // the campaign stage fought last
  std::optional<QuestChoice> quickDeck;  // the stage whose pre-battle screen opened the deck editor
  int questL_pageNum = 1;
  bool isKamehamehaNewMark = false;  // an unlocked special attack has not been watched yet

  struct {
    ListPlace formDeck, equip_comp, buyChara, sellChara, sellItem, mission, dairy;
  } lists;
};

}  // namespace pelloran
