#include "scene/battle/GameScene.h"

#include "script/rules/goals.h"

namespace pelloran {

GameScene::GameScene(Services& services, Group view, const to::Game& battle)
    : Screen(services, std::move(view)), game_(services, this->view(), prepare(battle)) {}

// Runs before the battle starts, so that the mark is in the game that the battle saves.
GameParam GameScene::prepare(const to::Game& battle) {
  GameParam param = deckGameParam(
      cont(), battle.questS_id, battle.selectedKamehamehaType,
      [this, isSameQuest = battle.isSameQuest] { leave(to::FormDeck{.isSameQuest = isSameQuest}); });
  if (param.questParam.isConfirm()) rules::mark(cont(), rules::Mission::tryDeck);
  return param;
}

void GameScene::onShown() {
  if (services().navigator.cameFrom(to::SelectedDandK::id)) services().door.open();
}

}  // namespace pelloran
