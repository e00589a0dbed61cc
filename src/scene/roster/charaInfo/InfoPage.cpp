/*
 * Builds the page from the fighter's state at that moment and sends each button to its task.
 * Training, equipment and combining open as side pages; the speed view, the attack preview and the
 * renaming panel are presented as covers. Taking off an item and evolving go through the rules,
 * and the page is then rebuilt or covered by the result stage. The padlock alone is redrawn where
 * it stands.
 */
#include "scene/roster/charaInfo/InfoPage.h"

#include "gen/catalog/str.h"
#include "gen/widget/icons.h"
#include "scene/roster/charaInfo/CompositePage.h"
#include "scene/roster/charaInfo/EquipmentPage.h"
#include "scene/roster/charaInfo/TrainingPage.h"
#include "scene/roster/charaInfo/covers/AttackView.h"
#include "scene/roster/charaInfo/covers/ChangeNameView.h"
#include "scene/roster/charaInfo/covers/SpeedAdjustView.h"
#include "scene/roster/charaInfo/covers/getCompositeActionView.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"
#include "script/rules/fighterCare.h"
#include "script/statLook.h"

namespace pelloran {
namespace {

namespace pos = pagePos::charaInfo;

constexpr double evolutionQuestionSize = 13;  // keeps it on one line

}  // namespace

InfoPage::InfoPage(CharaInfoOverlay& overlay, const Group& parent) : CharaPage(overlay, parent) {
  const CharaParam fighter = overlay.fighter();
  addCard("back_charaInfo_476246");
  view_.image(sheet::scene["nameBack_15428"], pos::nameBack, {.tint = nameBackColour(*fighter.type)});
  charaFigure(view_, pos::bone, fighter, overlay.services().json).bone.walk();
  getCharaParamView(view_, fighter, pos::selectedCharaPos);
  // The padlock and the rename button get a group of their own, since drawLock empties it at each
  // call and the rest of the page must stay.
  lock_ = view_.group();
  drawLock();
  addCareButtons(fighter.type->isBomb());
  addLookButtons();
}

// A private helper that only this file uses, so its body need not be in the header. Cover must be
// constructible from the overlay alone.
template <class Cover>
void InfoPage::presentBehindSpinner() {
  overlay_.behindSpinner([this] { overlay_.present(std::make_unique<Cover>(overlay_)); });
}

// A bomb cannot be trained, have its speed set, or change or take off an item. Evolving and
// combining depend on the rules instead, asked once as the page is built.
void InfoPage::addCareButtons(bool isBomb) {
  addButton(
      "training_def_8834", pos::trainingBtn, [this] { overlay_.openPage<TrainingPage>(); }, !isBomb);
  addButton(
      "speedAdjust_def_6434", pos::speedAdjustBtn, [this] { presentBehindSpinner<SpeedAdjustView>(); },
      !isBomb);
  addButton(
      "changeE_def_8834", pos::changeEquipmentBtn, [this] { overlay_.openPage<EquipmentPage>(); }, !isBomb);
  addButton(
      "takeOff_def_8834", pos::takeOffEquipmentBtn, [this] { onTakeOff(); }, !isBomb);
  addButton(
      "evolution_def_8834", pos::evolutionBtn, [this] { onEvolution(); },
      rules::canEvolve(overlay_.record()));
  addButton(
      "composite_def_8834", pos::compositeBtn, [this] { overlay_.openPage<CompositePage>(); },
      rules::canComposite(overlay_.cont(), overlay_.charaOrgId()));
}

void InfoPage::addLookButtons() {
  addButton("attack_def_7324", pos::attackViewBtn, [this] { presentBehindSpinner<AttackView>(); });
  addButton("what_def_7328", pos::descBtn,
            [this] { overlay_.showHelp(CharaDescription{overlay_.record().CT}); });
  addButton("question_def_4324", pos::questionBtn, [this] { overlay_.showHelp(HelpPicture::charaInfo); });
  addButton("tab_peke_def_6038", pos::closeTabBtn, [this] { overlay_.closeAndRefreshParent(); });
}

void InfoPage::drawLock() {
  const CharaRecord& fighter = overlay_.record();
  // Without this each redraw would lay another padlock and rename button over the old ones.
  lock_.removeChildren();
  overlay_.button(
      lock_, "changeName_def_8824", pos::changeNameBtn,
      [this] { overlay_.present(std::make_unique<ChangeNameView>(overlay_)); }, rules::canRename(fighter));
  // A bomb has the rename button but no padlock.
  if (allyAsset(fighter.CT).isBomb()) return;

  const Image padlock =
      lock_.image(sheet::lockIcon[fighter.isLock ? "lock_close_4040" : "lock_open_4040"], pos::lockBtn);
  overlay_.onTap(padlock, [this] {
    // The record is fetched anew at each tap and flipped in place, so the redraw below picks the
    // other picture.
    overlay_.record().isLock = !overlay_.record().isLock;
    overlay_.play(SystemSound::click);
    // The redraw removes the very padlock whose tap is running, so it comes last.
    drawLock();
  });
}

void InfoPage::onTakeOff() {
  // Rebuilding destroys this page, so the callback holds the overlay and not `this`; the sound
  // after it still has a valid object to play through.
  overlay_.behindSpinner([&overlay = overlay_] {
    // The item comes off before the rebuilding, which reads the records.
    rules::takeOffItem(overlay.cont(), overlay.charaOrgId());
    overlay.rebuildInfoPage();
    overlay.play(SystemSound::chaki);
  });
}

void InfoPage::onEvolution() {
  // Checked before the question, so that the player is not asked to confirm what would be refused.
  if (const auto refusal = rules::checkEvolve(overlay_.cont(), overlay_.charaOrgId()))
    return overlay_.notice(*refusal);
  // May hold `this`, since neither the question nor the presented cover replaces the info page.
  const auto evolve = [this] {
    const auto before = rules::evolve(overlay_.cont(), overlay_.charaOrgId(), overlay_.now());
    // The rule has the last word after the question. On a refusal neither the heading nor the
    // cover is touched.
    if (const auto refusal = before.refusal()) return overlay_.notice(*refusal);
    overlay_.heading().update(Heading::Kind::totalEvolutionItem);
    overlay_.present(getCompositeActionView(overlay_, EvolutionResult{*before}));
  };
  overlay_.ask(str::isEvolution, evolve,
               {.img = ItemIcon(view_, "evolutionItem"), .fs = evolutionQuestionSize});
}

}  // namespace pelloran
