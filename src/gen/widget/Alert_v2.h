// The game's own question dialog: the screen dims, a panel grows, and one or two answers wait.
// The screens reach it through Dialogs, which adds the banner.
#pragma once

#include <string>
#include <vector>

#include "gen/catalog/Sounds.h"
#include "platform/display/Stage.h"

namespace pelloran {

struct AlertBox {
  Point offset;  // from the centre of the screen
  Extent size{174, 130};
  double qBackH = 60;  // the height of the question's box
};

struct AlertParam {
  std::string Q;
  std::vector<std::string> A;  // one answer, or "no" and "yes"
  AlertBox box;
  double fs = 16;
  Node img;  // an icon, drawn around its origin, that is taken to stand left of the question
  Rgb backColor{128 / 255.0, 128 / 255.0, 128 / 255.0};
  Callback yesLsn;  // the right-hand answer, or the only one
  Callback noLsn;
};

class Alert_v2 {
 public:
  Alert_v2(Stage& stage, Sounds& sounds) : stage_(stage), sounds_(sounds) {}

  // Opens on top of everything. The listener runs while the panel is still shrinking.
  void show(const AlertParam& param);
  // True while a dialog waits for its answer.
  bool isShow() const { return unanswered_ > 0; }

 private:
  Stage& stage_;
  Sounds& sounds_;
  int unanswered_ = 0;
};

}  // namespace pelloran
