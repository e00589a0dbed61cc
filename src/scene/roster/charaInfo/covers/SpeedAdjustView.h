// The view in which a fighter is slowed down, and seen walking at the chosen speed.
#pragma once

#include <optional>

#include "scene/roster/charaInfo/Calculator.h"
#include "scene/roster/charaInfo/CharaPage.h"

namespace pelloran {

class SpeedAdjustView : public CharaPage {
 public:
  explicit SpeedAdjustView(CharaInfoOverlay& overlay);

 private:
  void addPanel();
  void addWalker();
  void onDecide();

  std::optional<Calculator> input_;
};

}  // namespace pelloran
