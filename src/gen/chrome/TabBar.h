// The bar of the five home tabs, with the badge for a reward that waits, and the unseen blocker that
// keeps the whole screen from being touched while it changes. It starts hidden.
#pragma once

#include "gen/catalog/Sounds.h"
#include "gen/navigation/Navigator.h"
#include "platform/widget/TabStrip.h"

namespace pelloran {

class TabBar {
 public:
  enum class Home { quest = 1, chara, queen, gacha, setting };

  TabBar(const Group& parent, Sounds& sounds, Navigator& navigator, std::function<bool()> isGetMarkDue);

  // The tab that leads to a screen, if it is a home screen.
  static std::optional<Home> homeOf(SceneId id);

  void show(bool isAnimated = true) const;
  void hide(bool isAnimated = true) const;
  // Marks the tab without pressing it.
  void setSelected(Home tab);
  // False lays the blocker, true lifts it. The last call decides.
  void setEnabled(bool isEnabled) const { blocker_.setVisible(!isEnabled); }
  void showGetMark() const { badge_.setAlpha(1); }
  // Shows the badge if a mission or daily task can be claimed, and hides it if none can.
  void initGetMark() const { badge_.setAlpha(isGetMarkDue_() ? 1 : 0); }

 private:
  std::vector<Tab> makeTabs();
  void moveTo(double y, bool isAnimated) const;

  Sounds& sounds_;
  Navigator& navigator_;
  std::function<bool()> isGetMarkDue_;
  Group bar_;
  TabStrip tabs_;
  Image badge_;
  Node blocker_;
};

}  // namespace pelloran
