// The panel that drops in over a finished quest: how it ended, what was gained and how many battles
// have been fought. Its OK button appears when it has come to rest.
#pragma once

#include "platform/display/Group.h"
#include "script/rules/battleResult.h"

namespace pelloran {

struct Services;

Group ResultView(Services& services, const Group& parent, const QuestParam& quest, const BattleResult& result,
                 const Spoils& received, Callback onOk);

}  // namespace pelloran
