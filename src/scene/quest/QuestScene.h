// The first home screen: the guide with a tip, the tally of battles and cleared stages, and the ways to
// the campaign, to the last stage played and to a bonus stage.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class QuestScene : public Screen {
 public:
  QuestScene(Services& services, Group view);

 private:
  void onShown() override;
  void showFirstTutorial();
  void onSame();
  void onBonus();
  void startBonus();
  void onShare();
};

}  // namespace pelloran
