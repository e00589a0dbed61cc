/*
 * Keeps the picked fighters in materials_ and redraws the ticks, the strip and the price from it
 * after each pick or reset. Combining runs in three steps: a check, a question to the player, and
 * the change itself, whose result is then shown on a cover.
 */
#include "scene/roster/charaInfo/CompositePage.h"

#include "bookParam/CharaBook.h"
#include "gen/catalog/str.h"
#include "scene/roster/charaInfo/covers/getCompositeActionView.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"
#include "script/pickStrip.h"

namespace pelloran {

namespace pos = pagePos::composite;

CompositePage::CompositePage(CharaInfoOverlay& overlay, const Group& parent)
    : ListPage(overlay, parent, {"back_composite_47650", Color::akani, pos::arrowY}),
      price_(view_, "0", {.at = pos::totalCompositeMoney, .color = Color::black}) {
  addButton("reset_def_8834", pos::resetBtn, [this] {
    materials_.clear();
    showPicks();
  });
  addButton("composite_def_8834", pagePos::mainBtn, [this] { onComposite(); });
  cards_ = CharaBookContent(
      view_, overlay.cont(), CharaList::tab_charaInfo, [this](const Card& card) { onPick(card); },
      overlay.charaOrgId());
  // cards_ must be filled by now, as showList hands it to the list.
  showList(CharaBookParam(CharaList::tab_charaInfo, pagePos::listTop, cards_));
}

void CompositePage::onPick(const Card& card) {
  // A card is not made by addButton, so the lock is tested here.
  if (!overlay_.isTapEnabled() || card.isDimmed()) return;
  materials_.toggle(card.id);
  showPicks();
  overlay_.play(SystemSound::click);
}

void CompositePage::showPicks() {
  // The ticks follow what materials_ holds after the toggle, not the tap itself.
  for (const auto& card : cards_) card->setChecked(materials_.contains(card->id));
  std::vector<PickCell> cells;
  for (const OrgId& id : materials_.ids()) {
    const CharaRecord& material = overlay_.cont().chara.at(id);
    cells.push_back({.type = material.CT, .plate = "rRect_luck_4212", .value = material.LK});
  }
  strip_ = pickStrip(view_, pos::checkedCharaGrp, cells);
  price_.update(rules::compositePrice(materials_));
}

void CompositePage::onComposite() {
  // A combination that cannot be made is refused before the player is asked to confirm it.
  if (const auto refusal = rules::checkComposite(overlay_.cont(), overlay_.charaOrgId(), materials_))
    return overlay_.notice(*refusal);
  overlay_.ask(str::execComposite, [this] { combine(); });
}

void CompositePage::combine() {
  const auto result = rules::composite(overlay_.cont(), overlay_.charaOrgId(), materials_, overlay_.random());
  // The rule can still refuse after the question; the picks then stay as they were.
  if (const auto refusal = result.refusal()) return overlay_.notice(*refusal);
  // The picked fighters have been given up, and showPicks looks up each picked id in the records,
  // so none of them may remain.
  materials_.clear();
  freezeList();
  overlay_.heading().update(Heading::Kind::money);
  overlay_.present(getCompositeActionView(overlay_, *result));
}

}  // namespace pelloran
