// The chapter list. It comes back on the page where the player left it.
#pragma once

#include "scene/PagedList.h"
#include "scene/Screen.h"

namespace pelloran {

// The country road behind the chapter list and the stage list.
inline constexpr std::string_view questListBackground = "img/scene_back/questLquestS_568320.png";

class QuestLScene : public Screen {
 public:
  QuestLScene(Services& services, Group view);

 private:
  void onLeaving() override { variables().questL_pageNum = chapters_.place().page; }

  PagedList chapters_;
};

}  // namespace pelloran
