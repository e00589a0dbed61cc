// The frame around the large ad that sometimes follows a battle: a dark cover, a header and a close button.
#pragma once

#include "gen/ad/Ad_v2.h"
#include "gen/catalog/Sounds.h"

namespace pelloran {

class AdInterstitial {
 public:
  // Closing it brings the bottom banner back and runs `onClosed`.
  AdInterstitial(const Group& parent, Sounds& sounds, Ad_v2& ads, Callback onClosed);

  void show() const;
  // Runs `next` once the ad has been closed, or now if none is up. The ad would hide a dialog's answers.
  void whenClosed(Callback next);

 private:
  Ad_v2& ads_;
  Group view_;
  Callback next_;
};

}  // namespace pelloran
