// The deck editor. A tap gives one slot of the deck shown the focus, and a tap on a fighter of the list
// above puts it there. It is reached from the fighter hub, and from the pre-battle screen as the quick deck.
#pragma once

#include "scene/Screen.h"
#include "scene/deck/DeckPager.h"

namespace pelloran {

class FormDeckScene : public Screen {
 public:
  FormDeckScene(Services& services, Group view, const to::FormDeck& param);

 private:
  void onLeaving() override { decks_.selectShownDeck(); }

  void listFighters();
  void clearFocus();
  void onSlot(const DeckCard& card);
  void onFighter(const OrgId& charaOrgId);
  void onTakeOff();
  void onReset();
  // Makes a change to the deck shown, behind the spinner, and redraws both lists.
  void edit(SystemSound sound, std::function<void(int deckNum)> change);
  void onConfirm();
  void onBack();

  bool isSameQuest_;
  PagedList fighters_;
  DeckPager decks_;
  Image takeOff_;
  // A number only: after a swipe it means that slot of the deck then shown.
  std::optional<int> focusSlot_;
  Image focusMark_;
};

}  // namespace pelloran
