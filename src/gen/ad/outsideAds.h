// Ways to outside ad services, which the game has ready and does not use. Their addresses and keys
// are settings of the build.
#pragma once

#include "gen/catalog/Sounds.h"
#include "platform/Platform.h"
#include "platform/native/AdFacility.h"
#include "platform/widget/Button.h"

namespace pelloran {

// A button at the lower right that opens a page of offers, for Japanese players only. It starts hidden.
class AdWall {
 public:
  AdWall(Platform& platform, Sounds& sounds);

  void show() const { button_.setAlpha(1); }
  void hide() const { button_.setAlpha(0); }

 private:
  Button button_;
};

namespace AdsPlugin {

enum class Network { admob, iads };

AdFacility init(Network network);

}  // namespace AdsPlugin

namespace AppWallPlugin {

// With its app wall and its interstitial prepared.
AdFacility init();

}  // namespace AppWallPlugin
}  // namespace pelloran
