// The third home screen: the fortress, where money buys it more HP and the next special attack, and
// from where the special attacks can be watched.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class QueenScene : public Screen {
 public:
  QueenScene(Services& services, Group view);

 private:
  // What one kind of purchase makes bigger, and who is glad of it.
  struct Beneficiary {
    Point ground;
    Node body;
    Group number;
  };

  void redraw();
  Group drawNumber(Point centre, std::int64_t value, ImaberParam style) const;
  void drawOffer(std::string_view frame, double top, std::optional<Money> price, Callback action);
  void celebrate(const Beneficiary& who, Rgb glow);

  void onHpUp();
  void onBuyKame();
  void onModKame();

  Image newMark_;
  Group status_;
  Beneficiary fortress_, stand_;
};

}  // namespace pelloran
