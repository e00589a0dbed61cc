// Where rewards are claimed: one screen for the missions and for the daily tasks.
#pragma once

#include "scene/PagedList.h"
#include "scene/Screen.h"
#include "script/rules/goals.h"

namespace pelloran {

class ClaimScene : public Screen {
 public:
  ClaimScene(Services& services, Group view, rules::GoalList goals);

 private:
  void onLeaving() override;

  ListPlace& rememberedPlace() const;
  void drawBackdrop() const;
  void rebuildList();
  void claim(int number);

  rules::GoalList goals_;
  PagedList list_;
};

}  // namespace pelloran
