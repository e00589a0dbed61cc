// The numbers along the top of a battle: fighters out, luck, enemies left, drops and takings.
// A practice battle shows none of them.
#pragma once

#include <cstdint>

#include "gen/widget/Imaber.h"

namespace pelloran {

struct QuestParam;

class Counters {
 public:
  struct Values {
    std::int64_t fighters = 0;
    std::int64_t remainingEnemies = 0;
    std::int64_t items = 0;
    std::int64_t money = 0;
  };

  Counters(const Group& parent, const QuestParam& quest, int totalLuck);

  // Redraws only those that changed.
  void update(const Values& values);

 private:
  struct Counter {
    Imaber number;
    std::int64_t shown = 0;

    void show(std::int64_t value);
  };

  Counter fighters_, remainingEnemies_, items_, money_;
};

}  // namespace pelloran
