// A row of tabs, evenly spread, of which one is selected and shows its "over" frame.
#pragma once

#include <vector>

#include "platform/display/Group.h"

namespace pelloran {

struct Tab {
  Frame defaultFrame;
  Frame overFrame;
  Callback onPress;  // runs when a touch begins on the tab, unless it is already the selected one
};

class TabStrip {
 public:
  // The first tab starts selected.
  TabStrip(const Group& parent, Bounds area, std::vector<Tab> tabs);
  TabStrip(const TabStrip&) = delete;
  TabStrip& operator=(const TabStrip&) = delete;

  // Tabs are numbered from 1.
  int selected() const { return selected_; }
  void setSelected(int number, bool runPress = false);

 private:
  Owned<Group> view_;
  std::vector<Tab> tabs_;
  std::vector<Image> images_;
  int selected_ = 1;
};

}  // namespace pelloran
