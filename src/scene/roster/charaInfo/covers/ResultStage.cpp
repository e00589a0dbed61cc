/*
 * Plays a result in fixed stages. The theatre and the figure fade in, then the performance runs;
 * the finale covers it with a flash, changes the scenery behind that, and reveals the banner and
 * the gains. A tap then ends the stage. setOutcome prepares the banner, the gains and the skip
 * button, and has to come before the finale, which reads the verdict and hides the button.
 */
#include "scene/roster/charaInfo/covers/ResultStage.h"

#include <algorithm>

#include "gen/catalog/Color.h"
#include "script/RainContainer.h"
#include "script/getCharaParamView.h"

namespace pelloran {
namespace {

constexpr double fadeTime = 500;  // of the theatre, and of the flash each way
constexpr double flashHold = 500;
constexpr double zoomScale = 2, zoomTime = 200;

constexpr Point bannerAt{g::CW / 2, 73};
constexpr Point skipAt{516, 249};
constexpr Point gainsAt{g::CW / 2, 176};  // the left of the numbers, halfway down the rows
constexpr double gainRowHeight = 32, gainDigitWidth = 16;
constexpr double gainIconX = -17;
constexpr double slipLeft = -38, slipPadding = 8, slipMargin = 3;

struct VerdictLook {
  std::string_view banner;
  SystemSound sound;
};

// By `Verdict`.
constexpr VerdictLook verdictLooks[] = {
    {"success_failure_200100", SystemSound::tin},
    {"success_200100", SystemSound::tsudumi},
    {"success_great_306101", SystemSound::ceremonyFanfare},
};

std::string gainText(int points) { return "+" + std::to_string(points); }

}  // namespace

ResultStage::ResultStage(CharaInfoOverlay& overlay, std::string_view titleStand, const CharaParam& fighter)
    : CharaPage(overlay, overlay.view()) {
  ScreenCover(view_);
  addTheatre().from({.alpha = 0, .time = fadeTime});
  addTitleStand(titleStand);
  figure_ = charaFigure(view_, figureAt, fighter, overlay.services().json);
  // Added after the figure, so the dolls are drawn in front of it.
  dolls_ = view_.group();
  figure_.from({.alpha = 0, .time = fadeTime, .onComplete = [this] {
                  // Until the fade has ended there is no performance to skip.
                  canSkip_ = true;
                  perform();
                }});
}

void ResultStage::setOutcome(Verdict verdict, std::span<const Gain> gains) {
  verdict_ = verdict;
  // Placed now but transparent; reveal makes it visible.
  banner_ = view_.image(sheet::gen[verdictLooks[static_cast<int>(verdict)].banner], bannerAt, {.alpha = 0});

  const Group rows = view_.group(gainsAt);
  // Centres the rows on gainsAt. Three gains give -48, so the rows start at -48, -16 and 16, and
  // the slip reaches from -51 to 51.
  double top = -gainRowHeight * static_cast<double>(gains.size()) / 2;
  // gains must not be empty, as the largest of an empty range is undefined.
  const int largest = std::ranges::max(gains, {}, &Gain::points).points;
  // The largest gain sets the width of the slip: 120 is written +120, four characters or 64, and
  // the padding brings the right edge to 72.
  const double numberWidth = gainDigitWidth * static_cast<double>(gainText(largest).size());
  addSlip(rows, {slipLeft, top - slipMargin, numberWidth + slipPadding, slipMargin - top});
  for (const Gain& gain : gains) {
    rows.image(sheet::scene[gain.icon], {gainIconX, top + gainRowHeight / 2});
    Imaber(rows, gainText(gain.points),
           {.at = {0, top}, .align = Align::left, .digits = &sheet::number_1632, .color = Color::black});
    top += gainRowHeight;
  }
  rows.setAlpha(0);
  gains_ = rows;

  // A plain button, since the overlay's lock is down under a cover and would silence one from
  // addButton. canSkip_ guards it instead.
  skipButton_ = Button(view_, {.defaultFace = sheet::btn["skip_def_8834"],
                               .overFace = sheet::btn["skip_over_8834"],
                               .at = skipAt,
                               .onPress = [this] { onSkip(); }});
}

void ResultStage::onSkip() {
  // Refuses a press during the opening fade and once the finale has begun, so a press cannot start
  // a second finale.
  if (!canSkip_) return;
  breakOff();
  finale();
  overlay_.play(SystemSound::click);
}

void ResultStage::finale() {
  canSkip_ = false;
  skipButton_.setVisible(false);
  const Shape flash = view_.rect(screenCentre, screenSize, {.alpha = 0});
  // The dolls go and the scenery changes only at full flash, where the player cannot see the
  // switch.
  flash.to({.alpha = 1, .time = fadeTime, .onComplete = [this, flash] {
              dolls_.removeChildren();
              changeScenery();
              if (verdict_ == Verdict::greatSuccess)
                RainContainer(view_, overlay_.services().json, {.fall = rainfall::confetti}).start();
              // The new scenery and the confetti may have been added above the flash, so it is
              // raised before it fades. With 500 up, 500 held and 500 down, reveal comes 1500
              // after the finale began.
              flash.toFront();
              flash.to(
                  {.alpha = 0, .time = fadeTime, .delay = flashHold, .onComplete = [this] { reveal(); }});
            }});
}

void ResultStage::reveal() {
  for (const Node& piece : {banner_, gains_}) {
    // A piece that was never set is passed over.
    if (!piece) continue;
    piece.toFront();
    piece.setAlpha(1);
    // The piece starts at twice its size and shrinks into place.
    if (verdict_ == Verdict::greatSuccess) piece.from({.scale = zoomScale, .time = zoomTime});
  }
  overlay_.play(verdictLooks[static_cast<int>(verdict_)].sound);
  // Laid only now, so an earlier tap cannot end the stage. finishPage destroys the stage, so the
  // overlay is captured and the sound is played first.
  view_.touchArea(screenCentre, screenSize).onTap([&overlay = overlay_](Point) {
    overlay.play(SystemSound::click);
    overlay.finishPage();
    return true;
  });
}

}  // namespace pelloran
