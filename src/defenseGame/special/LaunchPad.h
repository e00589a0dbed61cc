// The pad from which the queen's special attack is fired: its picture and shadow on the field, moved by
// the attack's script.
#pragma once

#include <optional>
#include <string_view>

#include "kamehamehaParam/LaunchPadScript.h"
#include "platform/display/Group.h"

namespace pelloran {

struct Field;

class LaunchPad final : private LaunchPadControl {
 public:
  LaunchPad(Field& field, std::string_view kamehamehaType);

  // Replaces what it holds, and leaves it idle.
  void set(std::string_view kamehamehaType);
  // Clears the fighters' side of every shot in flight.
  void shotRemove();

  // Whether an attack is under way.
  bool isEnabled() const { return script_->isEnabled(); }
  void firePad() { script_->firePad(); }
  void refresh(int meanFps);

  void contentPause() const { sprite_.pause(); }
  void contentResume() const { sprite_.play(); }

 private:
  void moveTo(Point position) override;
  void setVisible(bool isVisible) override;
  void fire(const ShotParam& shot) override;
  void muzzleBlast(Point position) override;

  Field& field_;
  Owned<Sprite> sprite_;
  Owned<Image> shadow_;
  std::optional<LaunchPadScript> script_;
  int meanFps_ = g::maxFps;
};

}  // namespace pelloran
