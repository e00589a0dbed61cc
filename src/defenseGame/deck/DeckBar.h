// The row of deck slots along the bottom of a battle, and the gestures that command the fighters:
// a drag to the right sends one out or on, a tap stops it, and a drag to the left calls it home.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "defenseGame/deck/DeckSlot.h"

namespace pelloran {

class UniqueId;

class DeckBar {
 public:
  // With no slots at all nothing is drawn. `hasRoom` says whether the field takes another fighter.
  DeckBar(Services& services, const Group& parent, const std::vector<std::optional<AllyOrgParam>>& fighters,
          UniqueId& ids, std::function<bool()> hasRoom);

  // The filled ones, from left to right.
  const std::vector<std::unique_ptr<DeckSlot>>& slots() const { return slots_; }
  // The centre of a slot, by its id.
  static Point slotCentre(int id);
  bool hasSurvivor() const;

  // The fighter who has been sent out but does not stand yet. Until it does, no other can be.
  DeckSlot* nextAlly() const { return nextAlly_; }
  void clearNextAlly() { nextAlly_ = nullptr; }

  void regenerate() const;
  void setDeckEnabled(bool isEnabled) { isDeckEnabled_ = isEnabled; }
  bool isDeckEnabled() const { return isDeckEnabled_; }

 private:
  void listen(const Shape& zone, DeckSlot& slot);
  bool takesCommand(const DeckSlot& slot) const;
  void onDrag(DeckSlot& slot, double dx);

  Owned<Group> view_;
  std::vector<std::unique_ptr<DeckSlot>> slots_;
  std::function<bool()> hasRoom_;
  DeckSlot* nextAlly_ = nullptr;
  bool isDeckEnabled_ = true;
};

}  // namespace pelloran
