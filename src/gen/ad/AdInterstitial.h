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

 private:
  Ad_v2& ads_;
  Group view_;
};

}  // namespace pelloran
