// Anything that a fighter's details show: a page of the strip, or a view laid over it. It draws in the
// screen's coordinates, and leaves the stage, with all its motions, when it ends.
#pragma once

#include "scene/roster/charaInfo/CharaInfoOverlay.h"

namespace pelloran {

class CharaPage {
 public:
  CharaPage(const CharaPage&) = delete;
  CharaPage& operator=(const CharaPage&) = delete;
  virtual ~CharaPage() = default;

 protected:
  CharaPage(CharaInfoOverlay& overlay, const Group& parent) : overlay_(overlay), view_(parent.group()) {}

  // The woven card on which every page of the strip lies, with a frame of the `scene` sheet from its top.
  void addCard(std::string_view picture) const;
  // The theatre in which the result stage and the speed view play, and the title stand at its left.
  Image addTheatre() const;
  void addTitleStand(std::string_view frame) const;
  // A sheet of paper, for what is written over the theatre.
  static void addSlip(const Group& parent, Bounds area);

  // These obey the overlay's touch lock.
  Image addButton(std::string_view frame, Point at, Callback action, bool isAvailable = true) const;
  void addBackButton(Point at, Callback action) const;

  CharaInfoOverlay& overlay_;
  Owned<Group> view_;
};

}  // namespace pelloran
