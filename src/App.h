// The game itself: starts it on a platform, owns its services and answers the system's events.
#pragma once

#include "gen/Services.h"

namespace pelloran {

class App {
 public:
  explicit App(Platform& platform);
  ~App();

  Services& services() { return services_; }

 private:
  void loadSavedGame();
  void onApplicationEvent(ApplicationEvent event);
  bool onKey(KeyEvent event);
  void askToExit();

  Services services_;
  Timer opening_;
  bool isBackKeyDown_ = false;
};

}  // namespace pelloran
