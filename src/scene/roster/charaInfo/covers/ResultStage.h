// What the three plays of the result stage share. The theatre fades in, the dolls perform, a white flash
// hides the change, the outcome is revealed, and a tap anywhere leads back to the info page.
#pragma once

#include <span>

#include "charaBoneParam/Figure.h"
#include "gen/widget/ScreenCover.h"
#include "scene/roster/charaInfo/CharaPage.h"

namespace pelloran {

class ResultStage : public CharaPage {
 protected:
  enum class Verdict { failure, success, greatSuccess };

  struct Gain {
    std::string_view icon;  // a frame of the `scene` sheet
    int points;
  };

  static constexpr Point figureAt = screenCentre + Point{-100, 42};

  ResultStage(CharaInfoOverlay& overlay, std::string_view titleStand, const CharaParam& fighter);

  // Prepares the banner and the gains for the reveal, and lets the performance be skipped.
  // A play without them ends in confetti and a fanfare.
  void setOutcome(Verdict verdict, std::span<const Gain> gains);
  // Ends the performance.
  void finale();

  Figure figure_;
  Group dolls_;

 private:
  // The theatre has faded in.
  virtual void perform() = 0;
  // The performance is skipped: none of its motions may end.
  virtual void breakOff() = 0;
  // Nothing can be seen but the flash.
  virtual void changeScenery() = 0;

  void onSkip();
  void reveal();

  Verdict verdict_ = Verdict::greatSuccess;
  Node banner_, gains_, skipButton_;
  bool canSkip_ = false;
};

}  // namespace pelloran
