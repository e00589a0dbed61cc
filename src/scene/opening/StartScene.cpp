/*
 * Builds the title picture with turning rays and falling confetti, and waits for the start button.
 * The ads are initialised before the first banner is requested.
 */
#include "scene/opening/StartScene.h"

#include "gen/widget/ScreenCover.h"
#include "script/RainContainer.h"

namespace pelloran {
namespace {

constexpr Point raysAt{g::CW / 2, g::CH};
constexpr Extent raysSize{1024, 1024};
constexpr double raysTurn = 90;
constexpr double raysTime = 24000;
constexpr Point startAt{g::CW / 2, 234};

}  // namespace

StartScene::StartScene(Services& services, Group view) : Screen(services, view) {
  services.ads.init();
  services.ads.show(AdSlot::banner_32050);

  // The layers are stacked in the order they are added: rays, background, confetti, button. The
  // rays turn around the middle of the bottom edge, a quarter turn in 24000.
  view.image("img/radiation/radiation_001_690690.png", raysAt, {.size = raysSize})
      .to({.rotation = raysTurn, .time = raysTime});
  view.image("img/scene_back/start_568320.png", screenCentre);
  RainContainer(view, services.json, {.fall = rainfall::confetti}).start();
  button("start_def_18864", startAt, [this] { onStart(); });
  play(SystemSound::dora);
}

// Music begun during the opening is not stopped on the way to the title, so it ends here.
void StartScene::onStart() {
  heading().show();
  sounds().stopMusic();
  leave(to::Quest{}, transition::floatingUp);
}

}  // namespace pelloran
