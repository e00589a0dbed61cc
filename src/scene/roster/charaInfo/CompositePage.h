// The page on which up to five other fighters are picked, and given up for their luck.
#pragma once

#include "scene/roster/charaInfo/ListPage.h"
#include "script/rules/composite.h"

namespace pelloran {

class CompositePage : public ListPage {
 public:
  CompositePage(CharaInfoOverlay& overlay, const Group& parent);

 private:
  void onPick(const Card& card);
  void showPicks();
  void onComposite();
  void combine();

  rules::Picks materials_;
  Owned<Group> strip_;
  Imaber price_;
};

}  // namespace pelloran
