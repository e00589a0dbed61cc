#include "support/Playtest.h"

namespace pelloran {

void Playtest::enter(const Destination& destination) {
  Services& game = services();
  if (scene().empty()) {
    until(to::Movie::id);
    game.ads.init();
    game.ads.show(AdSlot::banner_32050);
    game.heading.show();
    game.isBackKeyOK = true;
  }
  game.heading.updateAll();
  game.navigator.gotoScene(destination);
  tick();
  until(idOf(destination));
}

void Playtest::answer(std::string_view label) {
  until(label, 2000);
  press(label);
  settle();
}

}  // namespace pelloran
