// The page on which money is offered for each stat, and spent in one training.
#pragma once

#include <map>

#include "scene/roster/charaInfo/Calculator.h"
#include "scene/roster/charaInfo/CharaPage.h"
#include "script/rules/training.h"

namespace pelloran {

class TrainingPage : public CharaPage {
 public:
  TrainingPage(CharaInfoOverlay& overlay, const Group& parent);

 private:
  void addColumn(const CharaParam& fighter, Stat stat);
  rules::PerStat amounts() const;
  void onTraining();
  void onBack();

  std::map<Stat, Calculator> inputs_;  // of the stats that can still grow
  Imaber total_;
};

}  // namespace pelloran
