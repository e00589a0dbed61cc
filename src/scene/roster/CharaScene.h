// The fighter hub, the second home screen: how much the player keeps, and the way to everything that
// can be done with it.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class CharaScene : public Screen {
 public:
  CharaScene(Services& services, Group view);

 private:
  void addCount(std::string_view plate, Point at, std::size_t count, int limit);
  void addWay(std::string_view frame, Point at, Destination destination);
  void addGoals(std::string_view frame, Point at, Destination destination, bool hasReward);
  void addCollection(std::string_view frame, Point at, Destination destination, const LibraryMarks& marks);
};

}  // namespace pelloran
