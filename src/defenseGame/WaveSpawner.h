// Decides, frame by frame, when a wave begins and which enemy comes next. A quest sends its waves one
// after another, each once the field is empty; a practice battle draws from its first wave for ever.
#pragma once

#include <optional>
#include <string_view>

#include "questParam/QuestParam.h"

namespace pelloran {

class WaveSpawner {
 public:
  // What it needs to know of the field.
  struct Census {
    int frame;  // counted from 1
    int enemies;
    bool isEnemyPending;  // one is being built, and the next has to wait
  };

  struct Step {
    std::optional<int> waveBegun;  // counted from 1
    std::optional<std::string_view> enemy;
  };

  WaveSpawner(const QuestParam& quest, Waves waves, Random& random);

  Step refresh(const Census& field);
  int waveCount() const { return static_cast<int>(waves_.size()); }

 private:
  enum class Phase { clearing, waiting, sending, finished };

  Step refreshRegular(const Census& field);
  Step refreshEndless(const Census& field);

  const QuestParam& quest_;
  Waves waves_;
  Random& random_;
  Phase phase_ = Phase::clearing;
  int markFrame_ = 0;  // when the present wait began
  int waveNum_ = 0;
  int waveTicks_ = 0;
  std::size_t sent_ = 0;  // of the present wave
};

}  // namespace pelloran
