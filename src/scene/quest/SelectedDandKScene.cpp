/*
 * Gathers the last choices before a battle and starts it. The stage arrives as a parameter, the
 * special attack is kept in the saved state, and the deck is whichever one the pager shows. A
 * challenge goes through the rules check, then a help picture if one is needed, then the closing
 * door, and only behind the door does the scene change. The stage also decides where the back
 * button leads.
 */
#include "scene/quest/SelectedDandKScene.h"

#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "questParam/quests.h"
#include "script/WeatherAllyLimit.h"
#include "script/rules/admission.h"

namespace pelloran {
namespace {

constexpr Point panelAt{g::CW / 2, 100};
constexpr Point nameAt{38, 39};
constexpr Point detailAt{g::CW - 28, 30};
constexpr Point attackBandAt{g::CW / 2, 121};
constexpr double decksTop = 180;
constexpr Point challengeAt{g::CW - 74, 247};
constexpr Point quickDeckAt{g::CW - 201.5, 247};

}  // namespace

SelectedDandKScene::SelectedDandKScene(Services& services, Group view, to::SelectedDandK param)
    : Screen(services, view),
      param_(std::move(param)),
      decks_(*this, decksTop),
      attacks_(audio(), view, cont().releaseKamehameha, KamehamehaBook::Mode::selected_DandK,
               [this](const KamehamehaTypeRow& attack) { onSpecialAttack(attack); }) {
  drawStage();
  attacks_.setFocus(cont().queen.kamehamehaType);
  button("challenge_def_14840", challengeAt, [this] { onChallenge(); });
  button("quickDeck_def_10740", quickDeckAt, [this] { onQuickDeck(); });
  backButton([this] { onBack(); });
}

void SelectedDandKScene::drawStage() const {
  const Group panel = view().group();
  // The deck pager and the attack book are members and are built before this runs, so the panel
  // goes to the back to lie beneath them.
  panel.toBack();
  panel.image(sheet::scene["back_selected_DK_520154"], panelAt);
  panel.image(sheet::bookBack["bookBack_56858"], attackBandAt, {.tint = Color::konjiki});
  panel.text(param_.quest.questViewName, nameAt,
             {.size = 14, .bold = true, .colour = Color::black, .anchor = Anchor::topLeft});
  WeatherAllyLimit(panel, questParam(param_.quest.questS_id), detailAt);
}

// The choice is stored at once, not when the battle starts. startBattle() reads it back from
// there.
void SelectedDandKScene::onSpecialAttack(const KamehamehaTypeRow& attack) {
  cont().queen.kamehamehaType = attack.type;
  attacks_.setFocus(attack.type);
  play(SystemSound::click);
}

// Checks the deck in view, which need not be the selected one yet. When help is needed, the battle
// starts from the callback given to showHelp(); otherwise it starts directly.
void SelectedDandKScene::onChallenge() {
  const QuestParam& quest = questParam(param_.quest.questS_id);
  if (const auto refusal = rules::checkChallenge(cont(), decks_.shownDeck(), quest)) return notice(*refusal);
  if (!rules::needsBattleHelp(cont(), quest)) return startBattle();
  showHelp(quest.isBonus() ? HelpPicture::bonusBattle : HelpPicture::battle, [this] { startBattle(); });
}

// Taps are turned off first, so a second challenge cannot begin while the door is closing. The
// rest waits in the callback until the door is shut, which hides the loss of the heading and makes
// a transition unnecessary.
void SelectedDandKScene::startBattle() {
  setTapEnabled(false);
  decks_.selectShownDeck();
  services().door.close([this] {
    heading().hide();
    // Bonus stages are left out, so the repeat button on the quest home cannot lead to one without
    // a ticket.
    if (!param_.quest.isBonus()) variables().sameQuest = param_.quest;
    leave(
        to::Game{.questS_id = param_.quest.questS_id, .selectedKamehamehaType = cont().queen.kamehamehaType},
        transition::none);
  });
}

// Both values go along, because they are what this scene needs to be built again for the same
// stage.
void SelectedDandKScene::onQuickDeck() {
  leave(to::FormDeck{.quest = param_.quest, .isSameQuest = param_.isSameQuest}, transition::floatingUp);
}

// The order matters, because the last line needs a chapter number. A bonus stage from QuestScene
// has none, so it is dealt with first, after a question. A repeated stage goes back to the quest
// home it came from, and a stage picked from a chapter returns to that chapter's list.
void SelectedDandKScene::onBack() {
  if (param_.quest.isBonus())
    return ask(str::mudaKichidori, [this] { leave(to::Quest{}); }, {.size = DialogSize::tall});
  if (param_.isSameQuest) return leave(to::Quest{});
  leave(to::QuestS{*param_.quest.questL_num});
}

}  // namespace pelloran
