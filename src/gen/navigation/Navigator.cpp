/*
 * Turns a destination into an id and a factory, and leaves it to the scene manager to call that
 * factory when the screen is wanted.
 */
#include "gen/navigation/Navigator.h"

namespace pelloran {

SceneId idOf(const Destination& destination) {
  return std::visit([](const auto& place) { return place.id; }, destination);
}

Navigator::Navigator(SceneManager& scenes, Builder build) : scenes_(scenes), build_(std::move(build)) {}

void Navigator::gotoScene(Destination destination, const Transition& effect) {
  // Overlays do not pass through here, so `onRequest` hears nothing of them.
  if (onRequest) onRequest();
  const std::string id(idOf(destination));
  scenes_.gotoScene(id, factoryOf(std::move(destination)), effect);
}

void Navigator::showOverlay(Destination destination) {
  const std::string id(idOf(destination));
  scenes_.showOverlay(id, factoryOf(std::move(destination)), transition::slideDown);
}

void Navigator::hideOverlay() { scenes_.hideOverlay(transition::slideUp); }

SceneFactory Navigator::factoryOf(Destination destination) {
  // The factory keeps its own destination, since it may run after the request has returned. The
  // navigator must outlive it.
  return [this, destination = std::move(destination)](Group view) {
    return build_(destination, std::move(view));
  };
}

}  // namespace pelloran
