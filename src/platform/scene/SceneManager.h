// Shows one scene at a time, with at most one modal overlay above it.
//
// Requests are carried out in order at the end of a tick, each once the one before has finished, so
// a scene is never destroyed inside its own handler. A change runs: close any overlay, the old
// scene's `willHide`, the new scene's construction, its `willShow`, the transition, the old scene's
// `didHide` and destruction, the new scene's `didShow`. No scene can be touched meanwhile.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Group.h"
#include "platform/scene/Transition.h"

namespace pelloran {

// A screen or an overlay. Its constructor builds it in the view it is given; the view, with its
// tweens and timers, is removed right after the scene is destroyed.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene() = default;

  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}
};

using SceneFactory = std::function<std::unique_ptr<Scene>(Group view)>;

class SceneManager {
 public:
  explicit SceneManager(Stage& stage);
  ~SceneManager();

  // The group in which the scenes come and go. The app inserts it among its own layers.
  Group layer() const { return layer_; }

  // Always builds the scene anew, even the one that is showing.
  void gotoScene(std::string id, SceneFactory make, Transition transition = {});
  // Replaces any open overlay. The scene beneath hears nothing of it, and takes no touches.
  void showOverlay(std::string id, SceneFactory make, Transition transition = {});
  void hideOverlay(Transition transition = {});
  // Destroys the scenes without their hide events. For the app's own end.
  void clear();

  // Empty when there is none. From `willHide` of the old scene on, `currentId` is the destination
  // and `previousId` the scene being left.
  const std::string& currentId() const { return currentId_; }
  const std::string& previousId() const { return previousId_; }
  const std::string& overlayId() const { return overlayId_; }
  // The scene beneath an overlay. Null while a scene is being constructed.
  Scene* current() const { return current_.scene.get(); }
  Scene* overlay() const { return overlay_.scene.get(); }
  // True from a request until its last event.
  bool isChanging() const { return !requests_.empty() || finish_; }

  // For the platform's own use: the last part of a tick.
  void update();

 private:
  struct Shown {
    Owned<Group> view;
    std::unique_ptr<Scene> scene;
  };

  void request(Callback work);
  void change(const std::string& id, const SceneFactory& make, const Transition& transition);
  void openOverlay(const std::string& id, const SceneFactory& make, const Transition& transition);
  void closeOverlay(const Transition& transition);
  void closeOverlayAtOnce();
  void discardOverlay();
  void animate(const Group& leaving, const Group& entering, const Transition& transition, Callback finish);

  Owned<Group> layer_;
  Group scenes_, overlays_;
  Shape modalCover_, transitionCover_;
  Shown leaving_, current_, overlay_;
  std::string currentId_, previousId_, overlayId_;
  std::deque<Callback> requests_;
  Callback finish_;  // what is left to do when the running transition ends
  Timer transitionTimer_;
};

}  // namespace pelloran
