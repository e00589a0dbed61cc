/*
 * Builds the deck editor and carries out its edits. A tap on a deck card sets the focus, which is
 * a slot number, a mark on the card and, for a filled slot, the take-off button. Placing a
 * fighter, taking one off and resetting all go through edit(), which runs the change behind the
 * spinner and then redraws both lists. The remembered quest decides where the way back leads.
 */
#include "scene/deck/FormDeckScene.h"

#include "bookParam/CharaBook.h"
#include "script/rules/admission.h"
#include "script/rules/decks.h"

namespace pelloran {
namespace {

constexpr Point fighterBandAt{g::CW / 2, 105};
constexpr double fightersTop = 24;
constexpr double fighterArrowY = 88;
constexpr double decksTop = 186;
constexpr Point takeOffAt{g::CW - 220, 249};
constexpr Point resetAt{g::CW - 132, 249};
constexpr Point confirmAt{g::CW - 44, 249};
constexpr Point quickDeckAt{g::CW / 2, 145};

constexpr char trialStage[] = "confirm";

}  // namespace

FormDeckScene::FormDeckScene(Services& services, Group view, const to::FormDeck& param)
    : Screen(services, view),
      isSameQuest_(param.isSameQuest),
      fighters_(audio(), view, {.arrowY = fighterArrowY, .remembered = &variables().lists.formDeck}),
      decks_(*this, decksTop, [this](const DeckCard& card) { onSlot(card); }) {
  // Only a trial comes back with the way out still to be remembered.
  if (!services.navigator.cameFrom(to::Game::id)) variables().quickDeck = param.quest;
  rules::markDeckMission(cont());

  view.image(sheet::bookBack["bookBack_568166"], fighterBandAt, {.tint = Color::usuGunjo}).toBack();
  listFighters();
  takeOff_ = button("takeOff_def_8834", takeOffAt, [this] { onTakeOff(); });
  // Shown only while focusSlot_ is set and its card holds a fighter, so onTakeOff can take the
  // slot's value unchecked.
  takeOff_.setVisible(false);
  button("reset_def_8834", resetAt, [this] { onReset(); });
  button("confirmDeck_def_8834", confirmAt, [this] { onConfirm(); });
  backButton([this] { onBack(); });
  if (variables().quickDeck) view.image(sheet::scene["quickDeck_568250"], quickDeckAt);
}

void FormDeckScene::listFighters() {
  fighters_.rebuild([this](ListPlace place) {
    const Cards cards =
        CharaBookContent(view(), cont(), CharaList::formDeck, [this](Card& card) { onFighter(card.id); });
    return std::pair(cards, CharaBookParam(CharaList::formDeck, fightersTop, cards, place));
  });
}

void FormDeckScene::clearFocus() {
  focusSlot_.reset();
  focusMark_.remove();
  takeOff_.setVisible(false);
}

void FormDeckScene::onSlot(const DeckCard& card) {
  if (!isTapEnabled()) return;
  play(SystemSound::click);
  // Asked before clearFocus() removes the mark. A second tap on the marked card only takes the
  // focus away, while the same slot number on another deck's card is a different view and gets the
  // focus.
  const bool hadFocus = focusMark_ && focusMark_.parent() == card.view;
  clearFocus();
  if (hadFocus) return;
  focusSlot_ = card.slot;
  focusMark_ = card.view.image(sheet::gen["focus_10040"]);
  takeOff_.setVisible(card.charaOrgId.has_value());
}

void FormDeckScene::onFighter(const OrgId& charaOrgId) {
  if (!isTapEnabled() || !focusSlot_) return;
  play(SystemSound::click);
  // The id is copied into the change, which runs later, behind the spinner.
  edit(SystemSound::ka002, [this, charaOrgId](int deckNum) {
    rules::putInDeck(cont(), deckNum, focusSlot_.value(), charaOrgId);
  });
}

void FormDeckScene::onTakeOff() {
  edit(SystemSound::chaki, [this](int deckNum) { rules::takeOffDeck(cont(), deckNum, focusSlot_.value()); });
}

void FormDeckScene::onReset() {
  edit(SystemSound::hyu, [this](int deckNum) { rules::resetDeck(cont(), deckNum); });
}

void FormDeckScene::edit(SystemSound sound, std::function<void(int)> change) {
  takeOff_.setVisible(false);
  behindSpinner([this, sound, change = std::move(change)] {
    change(decks_.shownDeck());
    rules::markDeckMission(cont());
    // Only now, because the change above may still read focusSlot_.
    clearFocus();
    decks_.rebuild();
    listFighters();
    play(sound);
  });
}

void FormDeckScene::onConfirm() {
  if (const auto refusal = rules::checkTrial(cont(), decks_.shownDeck())) return notice(*refusal);
  behindSpinner([this] {
    heading().hide();
    leave(to::Game{.questS_id = trialStage,
                   .selectedKamehamehaType = cont().queen.kamehamehaType,
                   .isSameQuest = isSameQuest_});
  });
}

void FormDeckScene::onBack() {
  const std::optional<QuestChoice>& quest = variables().quickDeck;
  // After pre-battle screen, editor, trial and editor again, param.quest is empty, but the
  // constructor has kept quickDeck, so this still leads to the pre-battle screen and not to the
  // fighter hub.
  if (!quest) return leave(to::Chara{});
  leave(to::SelectedDandK{.quest = *quest, .isSameQuest = isSameQuest_}, transition::floatingUp);
}

}  // namespace pelloran
