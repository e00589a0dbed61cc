// The fifth home screen: the two sound switches, the data reset, the tutorial, the review and the mail.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class SettingScene : public Screen {
 public:
  SettingScene(Services& services, Group view);

 private:
  Setting& setting() const { return services().saver.get().setting; }

  void drawSwitches();
  void onSwitch(bool Setting::*flag);
  void onDataReset();
  void resetData();
  void onReview();

  Group switches_;
};

}  // namespace pelloran
