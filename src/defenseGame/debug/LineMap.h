// A strip that shows the whole field in small: the hit bodies, the shots and the part that is on screen.
// No battle shows it; it is for looking into what goes on beyond the edge of a wide field.
#pragma once

#include "platform/display/Group.h"

namespace pelloran {

struct Field;

class LineMap {
 public:
  // `at` is its top left corner. Its width follows from its height.
  LineMap(const Group& parent, Point at, double height, const Field& field);

  // Redraws the markers and moves the window.
  void update() const;

 private:
  void mark(const Group& layer, const Node& body, Rgb colour) const;

  const Field& field_;
  double scale_;
  Owned<Group> view_;
  Group markers_;
  Shape window_;
};

}  // namespace pelloran
