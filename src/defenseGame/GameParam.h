// What a battle is given: the quest, the special attack and the fighters. The three functions at the
// end make it for each way into a battle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charaBoneParam/CharaTypeParam.h"
#include "gen/save/SavedGame.h"
#include "platform/motion/Tween.h"
#include "questParam/QuestParam.h"

namespace pelloran {

// One fighter as it goes into battle.
struct AllyOrgParam {
  AllyOrgParam(const Cont& cont, const OrgId& id);

  OrgId charaOrgId;
  std::string name;
  int luck;
  std::optional<std::string_view> equipment_itemType;
  CharaTypeParam param;  // with its own stats, and all that its item adds to them
};

struct GameParam {
  const QuestParam& questParam;
  std::string selectedKamehamehaType;
  // By deck slot, with a gap for an empty one. A battle without any slots has no deck bar.
  std::vector<std::optional<AllyOrgParam>> allyOrgParam;
  // Leads on once a practice battle has been left and the menu sounds are back.
  Callback backLsn;

  int totalLuck() const;
};

// A quest or the deck trial, with the selected deck.
GameParam deckGameParam(const Cont& cont, std::string_view questS_id, std::string selectedKamehamehaType,
                        Callback backLsn = {});
// One fighter against the training dummies.
GameParam previewGameParam(const Cont& cont, const OrgId& charaOrgId, Callback backLsn);
// The special attacks, with no fighter at all.
GameParam demonstrationGameParam(const Cont& cont, Callback backLsn);

}  // namespace pelloran
