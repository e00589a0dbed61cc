// Leads from screen to screen. A request is carried out at the end of the tick, so whoever asks
// lives until its handler has returned.
#pragma once

#include <functional>
#include <memory>

#include "gen/catalog/g.h"
#include "gen/navigation/Destination.h"
#include "platform/scene/SceneManager.h"

namespace pelloran {

namespace transition {

inline constexpr Transition none{};
inline constexpr Transition fade = Transition::fade(g::sceneEffectTime);
inline constexpr Transition floatingUp{.time = g::sceneEffectTime,
                                       .leaveTo = {.at = {0, -4}, .alpha = 0},
                                       .enterFrom = {.at = {0, 4}, .alpha = 0},
                                       .easing = Easing::outExpo};
inline constexpr Transition slideDown = Transition::slide({0, g::CH}, g::sceneEffectTime);
inline constexpr Transition slideUp = Transition::slide({0, -g::CH}, g::sceneEffectTime);

}  // namespace transition

class Navigator {
 public:
  using Builder = std::function<std::unique_ptr<Scene>(const Destination&, Group view)>;

  Navigator(SceneManager& scenes, Builder build);

  void gotoScene(Destination destination, const Transition& effect = transition::fade);
  // Overlays slide down, and leave sliding up.
  void showOverlay(Destination destination);
  void hideOverlay();

  // While a screen is being left, `current` is already its destination.
  SceneId current() const { return scenes_.currentId(); }
  bool cameFrom(SceneId id) const { return scenes_.previousId() == id; }

  // Hears of every request to change the screen.
  std::function<void()> onRequest;

 private:
  SceneFactory factoryOf(Destination destination);

  SceneManager& scenes_;
  Builder build_;
};

}  // namespace pelloran
