// The bursts of hits, explosions and entrances. All their emitters are made with the battle and used
// in turn, so none is made while it runs.
#pragma once

#include <vector>

#include "platform/display/Group.h"

namespace pelloran {

class Json;

enum class EffectSize { s, m, l };

// Positions are field coordinates. Strikes and slashes have no size l.
class FrontParticle {
 public:
  FrontParticle(const Group& parent, Json& json);

  void broken(Point at);
  void explosion(EffectSize size, Point at);
  void strike(EffectSize size, Point at);
  // A slash leans with the side that deals it.
  void zangeki(EffectSize size, Point at, bool isAlly);
  void maskCircle(EffectSize size, Point at);
  void enter(Point at);

 private:
  struct Pool {
    std::vector<Emitter> emitters;
    std::size_t cursor = 0;
  };

  // The pools of one effect follow each other by size.
  void start(int firstPool, EffectSize size, Point at);

  std::vector<Pool> pools_;
};

}  // namespace pelloran
