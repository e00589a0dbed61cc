// Selling fighters, or items, for money: up to five at a time.
#pragma once

#include "scene/trade/CounterScene.h"
#include "script/rules/Picks.h"

namespace pelloran {

class SellScene : public CounterScene {
 public:
  enum class Goods { chara, item };

  SellScene(Services& services, Group view, Goods goods);

 private:
  std::pair<Cards, BookParam> makeList(ListPlace place) override;
  void clearPicks() override;
  void onDeal() override;
  void updateHeading() override;
  void pick(Card& card);

  bool sellsItems_;
  Cards cards_;
  rules::Picks picks_;
};

}  // namespace pelloran
