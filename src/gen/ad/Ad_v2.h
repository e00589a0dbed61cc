// The three ad slots. Each is a web view of a page that ships with the game, moved on and off the screen.
#pragma once

#include <array>
#include <memory>

#include "platform/display/Group.h"

namespace pelloran {

class Platform;
class WebView;

enum class AdSlot {
  banner_32050,         // along the bottom, except in battle
  banner_320100,        // inside a question
  interstitial_300250,  // see AdInterstitial
};

class Ad_v2 {
 public:
  explicit Ad_v2(Platform& platform);
  ~Ad_v2();

  // Builds every slot, hidden. Until then `show` and `hide` do nothing.
  void init();
  void show(AdSlot slot) { place(slot, true); }
  void hide(AdSlot slot) { place(slot, false); }

 private:
  struct Views {
    std::unique_ptr<WebView> page;
    Owned<Image> back;
  };

  void build(AdSlot slot);
  void place(AdSlot slot, bool isShown);

  Platform& platform_;
  Owned<Group> backs_;
  std::array<Views, 3> slots_;
};

}  // namespace pelloran
