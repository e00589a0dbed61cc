// A fighter of the deck on the field. It takes its orders from its deck slot and reports back to it.
#pragma once

#include "defenseGame/chara/Walker.h"

namespace pelloran {

class DeckSlot;

class Ally final : public Walker {
 public:
  // The first of four steps of its building, which take a frame each.
  Ally(Field& field, DeckSlot& slot);
  // The next one. True when it stands on the field.
  bool buildStep();

  // Frames between two attacks: the faster it walks, the fewer.
  static constexpr int attackInterval(int speed) { return 40 + (g::highestAllySpeed - speed) * 12 / 100; }

 private:
  void dress();
  bool hasLeftStart() const;
  Fate obey();
  void run();

  void advance() override;
  bool mayStepBack() const override { return isRunning() && hasLeftStart(); }
  void strike(int meanFps) override;
  Fate settle(int meanFps) override;
  bool isRunning() const override;

  DeckSlot& slot_;
  Emitter sunabokori_;  // the dust of its retreat
  int stepsBuilt_ = 1;
};

}  // namespace pelloran
