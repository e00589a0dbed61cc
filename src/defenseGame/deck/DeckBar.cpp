/*
 * Lays out the slots and turns touches on them into DeckSlot commands. Tap and drag both pass
 * takesCommand() first. Sending out a resting fighter also sets nextAlly_, which bars the next one
 * until clearNextAlly() is called.
 */
#include "defenseGame/deck/DeckBar.h"

#include <algorithm>

#include "gen/save/UniqueId.h"

namespace pelloran {
namespace {

constexpr Point barCentre{g::CW / 2, g::CH - g::deckCharaRect.height / 2};
constexpr double dragThreshold = 20;

}  // namespace

DeckBar::DeckBar(Services& services, const Group& parent,
                 const std::vector<std::optional<AllyOrgParam>>& fighters, UniqueId& ids,
                 std::function<bool()> hasRoom)
    : view_(parent.group()), hasRoom_(std::move(hasRoom)) {
  if (fighters.empty()) return;
  view_.image("img/world/deckBack_56894.png", barCentre, {.size = Extent{g::CW, g::deckCharaRect.height}})
      .swallowTouches();
  for (const std::optional<AllyOrgParam>& fighter : fighters) {
    // An empty slot takes an id too, so that an id is also a place in the bar.
    const int id = ids.create(UniqueId::Kind::ally);
    if (!fighter) continue;
    // Held by pointer so that a slot stays where it is when the vector grows: the touch handlers
    // and nextAlly_ refer to it.
    slots_.push_back(std::make_unique<DeckSlot>(services, view_.group(slotCentre(id)), id, *fighter));
    listen(view_.touchArea(slotCentre(id), g::deckCharaRect), *slots_.back());
  }
}

// Ids count from 1: slot 1 is centred at half a slot's width, slot 3 at two and a half.
Point DeckBar::slotCentre(int id) { return {(id - 0.5) * g::deckCharaRect.width, barCentre.y}; }

// With no filled slot this is false, as all_of holds for an empty list.
bool DeckBar::hasSurvivor() const { return !std::ranges::all_of(slots_, &DeckSlot::isDeath); }

void DeckBar::regenerate() const { std::ranges::for_each(slots_, &DeckSlot::regenerate); }

void DeckBar::listen(const Shape& zone, DeckSlot& slot) {
  zone.onTap([this, &slot](Point) {
    if (takesCommand(slot) && slot.runningType() == RunningType::running) slot.command(RunningType::stop);
    return true;
  });
  zone.onTouch([this, &slot, zone](const Touch& touch) {
    if (touch.phase == TouchPhase::began) zone.takeFocus();
    // The distance is from where the touch began, so a slow drag adds up. Once a command is given
    // the slot is disabled, and further moves of the same drag do nothing until it is enabled
    // again.
    if (touch.phase == TouchPhase::moved && zone.hasFocus()) onDrag(slot, touch.at.x - touch.start.x);
    return zone.hasFocus();
  });
}

bool DeckBar::takesCommand(const DeckSlot& slot) const {
  return isDeckEnabled_ && slot.isEnabled() && !slot.isDeath();
}

void DeckBar::onDrag(DeckSlot& slot, double dx) {
  if (!takesCommand(slot)) return;
  const std::optional<RunningType> present = slot.runningType();
  if (dx < -dragThreshold && present) {
    slot.command(RunningType::retreat);
  } else if (dx > dragThreshold && present == RunningType::stop) {
    slot.command(RunningType::running);
  } else if (dx > dragThreshold && !present && !nextAlly_ && hasRoom_()) {
    slot.command(RunningType::running);
    nextAlly_ = &slot;
  }
}

}  // namespace pelloran
