// The last stop before a battle: the chosen stage, the special attack to use and the deck to take.
#pragma once

#include "bookParam/KamehamehaBook.h"
#include "scene/Screen.h"
#include "scene/deck/DeckPager.h"

namespace pelloran {

class SelectedDandKScene : public Screen {
 public:
  SelectedDandKScene(Services& services, Group view, to::SelectedDandK param);

 private:
  void onLeaving() override { decks_.selectShownDeck(); }

  void drawStage() const;
  void onSpecialAttack(const KamehamehaTypeRow& attack);
  void onChallenge();
  void startBattle();
  void onQuickDeck();
  void onBack();

  to::SelectedDandK param_;
  DeckPager decks_;
  KamehamehaBook attacks_;
};

}  // namespace pelloran
