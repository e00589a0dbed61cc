// An enemy on the field. It marches on the queen, and leaves money and perhaps an item when it falls.
#pragma once

#include <string_view>

#include "defenseGame/chara/Walker.h"

namespace pelloran {

class Enemy final : public Walker {
 public:
  // The first of three steps of its building, which take a frame each.
  Enemy(Field& field, int id, std::string_view charaType);
  // The next one. True when it stands on the field.
  bool buildStep();

 private:
  void dress();
  void dropItem(const DropParam& drops);
  void dropMoney(int money);

  void advance() override;
  void strike(int meanFps) override;
  Fate settle(int meanFps) override;
  bool isRunning() const override { return true; }

  std::optional<int> stepsLeft_;  // of one that takes up a position for good
  std::optional<int> money_;
};

}  // namespace pelloran
