// The panel in which a fighter's new name is typed. The header is hidden while it is open.
#pragma once

#include "platform/native/TextField.h"
#include "scene/roster/charaInfo/CharaPage.h"

namespace pelloran {

class ChangeNameView : public CharaPage {
 public:
  explicit ChangeNameView(CharaInfoOverlay& overlay);

 private:
  void onOk();

  TextField field_;
};

}  // namespace pelloran
