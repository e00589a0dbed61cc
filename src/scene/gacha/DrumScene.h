// The stage of the fighter drum or the item drum. A draw is paid for and saved before its drum appears,
// so ending the app at any later moment neither loses the prize nor gives the plovers back.
#pragma once

#include <optional>

#include "scene/Screen.h"
#include "scene/gacha/Garagara.h"

namespace pelloran {

class DrumScene : public Screen {
 public:
  DrumScene(Services& services, Group view, rules::Drum kind);

 private:
  void onShown() override;
  // Puts a new drum on the stage.
  [[nodiscard]] std::optional<rules::Refusal> draw();
  void offerMore();
  void onOneMore();

  rules::Drum kind_;
  Group stage_, buttons_;
  std::optional<Garagara> drum_;
};

}  // namespace pelloran
