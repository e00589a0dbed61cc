/*
 * Puts together what the screens share, then stacks the permanent layers on the stage. Members are
 * initialised in the order the header declares them, so `saver` must stay ahead of `heading`,
 * which needs `cont()`, and `sounds` and `ads` ahead of the views that use them.
 */
#include "gen/Services.h"

#include "gen/chrome/backdrop.h"

namespace pelloran {
namespace {

constexpr ViewMaskCircle touchRipple{.endScale = 2.6, .startAlpha = 0.4, .endAlpha = 0.4, .time = 100};

}  // namespace

Services::Services(Platform& platform, Content content)
    : platform(platform),
      saver(platform.files, std::move(content.save)),
      sounds(platform.audio),
      json(platform.files),
      navigator(platform.scenes, std::move(content.buildScreen)),
      ads(platform),
      dialogs(platform.stage, sounds, ads),
      heading(platform.stage.root(), cont()),
      tabBar(platform.stage.root(), sounds, navigator, std::move(content.isGetMarkDue)),
      door(platform.stage.root(), platform.audio),
      interstitial(platform.stage.root(), sounds, ads, [this] { isBackKeyOK = true; }),
      spinner(platform.stage.root()) {
  const Group root = platform.stage.root();
  // The screens go beneath the views made above, and only then the background beneath the screens;
  // swapped, the background would cover them.
  root.insert(0, platform.scenes.layer());
  baseBackground(root).toBack();
  spinner.start();
  MotionRect(root, touchRipple);
  Pillar(root);
}

}  // namespace pelloran
