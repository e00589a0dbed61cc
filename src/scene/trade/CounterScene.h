// What the shop and the two sales share: a list to pick from, under a counter that shows the picks and
// their total, with a button to start over and one to close the deal.
#pragma once

#include "bookParam/Card.h"
#include "scene/PagedList.h"
#include "scene/Screen.h"
#include "script/pickStrip.h"

namespace pelloran {

class CounterScene : public Screen {
 protected:
  struct Fittings {
    std::string_view counter;  // a frame of the `scene` sheet
    std::string_view dealButton;
    Rgb band;
    ListPlace* remembered;
  };

  static constexpr double listTop = 72;

  // The list is empty until the derived screen calls `rebuildList`.
  CounterScene(Services& services, Group view, const Fittings& fittings);

  void rebuildList();
  void showPicks(std::span<const PickCell> cells, std::int64_t total);
  // Behind the spinner `exchange` changes the saved game; then the screen starts over and the till rings.
  void closeDeal(std::function<std::optional<rules::Refusal>()> exchange);

 private:
  virtual std::pair<Cards, BookParam> makeList(ListPlace place) = 0;
  virtual void clearPicks() = 0;
  virtual void onDeal() = 0;
  virtual void updateHeading() = 0;

  void onLeaving() override { list_.book().clean(); }
  void startOver();

  Group strip_;
  Imaber total_;
  PagedList list_;
};

}  // namespace pelloran
