// The shop, where new fighters of the types already collected are bought for white plovers.
#pragma once

#include "scene/trade/CounterScene.h"
#include "script/rules/shop.h"

namespace pelloran {

class BuyCharaScene : public CounterScene {
 public:
  BuyCharaScene(Services& services, Group view);

 private:
  std::pair<Cards, BookParam> makeList(ListPlace place) override;
  void clearPicks() override { basket_.clear(); }
  void onDeal() override;
  void updateHeading() override;
  void pick(const Card& card);

  rules::Basket basket_;
};

}  // namespace pelloran
