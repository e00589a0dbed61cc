// Plays a special attack, frame by frame, on a launch pad that the battle draws.
#pragma once

#include "kamehamehaParam/Kamehameha.h"

namespace pelloran {

// All that a special attack knows of the battle. Positions are field coordinates.
class LaunchPadControl {
 public:
  virtual ~LaunchPadControl() = default;

  // Centres the pad there, with its shadow beneath it.
  virtual void moveTo(Point position) = 0;
  // Shows or hides the pad and its shadow.
  virtual void setVisible(bool isVisible) = 0;
  // Sends out a long shot of the fighters' side. `startX` is always given.
  virtual void fire(const ShotParam& shot) = 0;
  // Starts a middle-sized explosion, which hurts nobody.
  virtual void muzzleBlast(Point position) = 0;
};

class LaunchPadScript {
 public:
  // Fills the pad and leaves it idle: hidden, at its start. The pad's pictures must exist by now.
  LaunchPadScript(const Kamehameha& attack, LaunchPadControl& pad, Random& random);

  // Whether a run is under way.
  bool isEnabled() const { return isEnabled_; }
  // Begins a run from its first frame, even in the middle of another.
  void firePad();
  // One battle frame. Does nothing while idle.
  void refresh();

 private:
  void reset();
  Point step(const Kamehameha::Sortie& sortie) const;
  Point step(const Kamehameha::Swoop& swoop) const;
  void fireIfDue();

  const Kamehameha& attack_;
  LaunchPadControl& pad_;
  Random& random_;
  ShotParam loadedShot_;
  Point position_;
  int frame_ = 0;
  bool isEnabled_ = false;
};

}  // namespace pelloran
