// The stage list of one chapter.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class QuestSScene : public Screen {
 public:
  QuestSScene(Services& services, Group view, const to::QuestS& param);

 private:
  void choose(const QuestChoice& quest);
};

}  // namespace pelloran
