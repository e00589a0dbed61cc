// The tutorial, a book of pictures: four on the first visit to the quest home, all of them from the settings.
#pragma once

#include "scene/PagedList.h"
#include "scene/Screen.h"

namespace pelloran {

class TutorialOverlay : public Overlay {
 public:
  TutorialOverlay(Services& services, Group view, const to::Tutorial& param);

 private:
  void onClosed() override { heading().show(); }

  PagedList pages_;
};

}  // namespace pelloran
