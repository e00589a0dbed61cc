/*
 * Shows the worn item beside the picked one and, once confirmed, puts the pick on the fighter. A
 * tap on a card sets pick_, and the change button acts on it, asking first if another fighter's
 * record has to give the item up. The change ends this page and fades in a new info page.
 */
#include "scene/roster/charaInfo/EquipmentPage.h"

#include "bookParam/ItemBook.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"
#include "script/rules/fighterCare.h"

namespace pelloran {
namespace {

namespace pos = pagePos::equipment;

constexpr double questionSize = 14;

}  // namespace

EquipmentPage::EquipmentPage(CharaInfoOverlay& overlay, const Group& parent)
    : ListPage(overlay, parent, {"back_equipment_47650", Color::asamidori, pos::arrowY}) {
  getItemIconParamView(view_, overlay.fighter().item, pos::before);
  after_ = getItemIconParamView(view_, nullptr, pos::after);
  changeButton_ = addButton("changeE_def_8834", pagePos::mainBtn, [this] { onChange(); });
  // onChange uses pick_ without testing it, so the button must not be reachable before a pick.
  changeButton_.setVisible(false);
  cards_ = ItemBookContent(
      view_, overlay.cont(), ItemList::tab_charaInfo, [this](const Card& card) { onPick(card); },
      overlay.record().EI);
  showList(ItemBookParam(ItemList::tab_charaInfo, pagePos::listTop, cards_));
}

void EquipmentPage::onPick(const Card& picked) {
  if (picked.isDimmed()) return;
  pick_ = picked.id;
  // Each card is set, not just the tapped one, so that the former pick loses its tick.
  for (const auto& card : cards_) card->setChecked(card->id == pick_);
  after_ = getItemIconParamView(view_, &itemAsset(picked.type), pos::after);
  changeButton_.setVisible(true);
  overlay_.play(SystemSound::click);
}

void EquipmentPage::onChange() {
  const std::optional<OrgId> wearerId = overlay_.cont().wearerOf(pick_);
  // An item that nobody wears is taken without a question.
  if (!wearerId) return applyChange();
  const CharaRecord& wearer = overlay_.cont().chara.at(*wearerId);
  overlay_.ask(rules::takeItemQuestion(wearer), [this] { applyChange(); },
               {.img = CharaIcon(view_, wearer.CT), .fs = questionSize});
}

void EquipmentPage::applyChange() {
  freezeList();
  // finishPage destroys this page, so the overlay and the picked id are captured in place of
  // `this`.
  overlay_.behindSpinner([&overlay = overlay_, item = pick_] {
    overlay.holdSpinner();
    // The records change first, because the new info page reads them while it is built.
    rules::equip(overlay.cont(), overlay.charaOrgId(), item);
    overlay.finishPage([&overlay] { overlay.play(SystemSound::chaki); });
  });
}

}  // namespace pelloran
