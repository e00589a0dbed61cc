// The band across the top: the screen's breadcrumb, the money and the three plover counts.
// It never refreshes itself: whoever changes one of the numbers calls `update`. It starts hidden.
#pragma once

#include <array>

#include "gen/save/SavedGame.h"
#include "gen/widget/Imaber.h"

namespace pelloran {

class Heading {
 public:
  enum class Kind { money, totalGachaItem, totalEvolutionItem, totalBonusTicketItem };
  enum class Motion { still, bounce };

  Heading(const Group& parent, const Cont& cont);

  void show() const { view_.setAlpha(1); }
  void hide() const { view_.setAlpha(0); }
  // By its frame in the `scene` sheet.
  void setPankuzu(std::string_view frame);
  // Redraws a number from the live game.
  void update(Kind kind, Motion motion = Motion::still) const;
  void updateAll(Motion motion = Motion::still) const;
  std::int64_t get(Kind kind) const;

 private:
  const Cont& cont_;
  Group view_;
  Image pankuzu_;
  std::array<Imaber, 4> numbers_;  // by kind
};

}  // namespace pelloran
