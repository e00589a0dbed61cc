// The pictures that open every launch and, when it is entered from the last battle, the ending.
#pragma once

#include "scene/Screen.h"

namespace pelloran {

class MovieScene : public Screen {
 public:
  MovieScene(Services& services, Group view);

 private:
  void onShown() override;

  void playOpening();
  void showPicture(std::size_t index);
  void startStory();
  void leaveForTitle();

  void playEnding();
  void takeBow();
  void backToGame();

  const bool isEnding_;
  Group reel_;  // the opening's pictures
  Text version_;
};

}  // namespace pelloran
