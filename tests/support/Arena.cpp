/*
 * Puts a Playtest in front of a battle and fights it by touches. The constructor leaves a bare
 * scene with the tab bar enabled; a battle then begins on its own screen through start, or without
 * one through embed, and game() returns whichever is there. Embedding a quest reads the selected
 * deck at that moment, so setDeck and trainToTheLimit belong before it.
 */
#include "support/Arena.h"

#include "defenseGame/deck/DeckBar.h"
#include "questParam/quests.h"
#include "scene/battle/GameScene.h"
#include "scene/battle/ModKamehamehaScene.h"
#include "support/progress.h"

namespace pelloran {
namespace {

constexpr Point swipe{30, 0};
constexpr Point specialAttackButton{30, 210};

}  // namespace

Arena::Arena(UnixTime time) : Playtest(time) {
  enter(to::Setting{});
  services().heading.hide();
  // A bare scene replaces the setting screen, which was entered for the surroundings that enter
  // prepares.
  platform().scenes.gotoScene("arena", [](const Group&) { return std::make_unique<Scene>(); });
  waitForScene();
  services().tabBar.hide(false);
  services().tabBar.setEnabled(true);
}

void Arena::setDeck(const std::vector<std::string_view>& charaTypes) {
  Deck& deck = cont().deck.at(cont().selectedDeckNum);
  deck.clear();
  for (const std::string_view type : charaTypes) {
    // Taken before the slot is added, as adding it makes the deck grow: an empty deck gives slot
    // 1.
    const int slot = static_cast<int>(deck.size()) + 1;
    deck[slot] = "slot" + std::to_string(slot);
    giveFighter(cont(), deck[slot], type);
  }
}

void Arena::trainToTheLimit() {
  cont().queen.maxHP = g::highestQueenMaxHP;
  for (const auto& [slot, id] : cont().deckMembers(cont().selectedDeckNum)) {
    CharaRecord& fighter = cont().chara.at(id);
    // HP and PW may be absent, and a fighter without one must stay without it.
    if (fighter.HP) fighter.HP = g::highestAllyMaxHP;
    if (fighter.PW) fighter.PW = g::highestAllyPower;
    fighter.SP = g::highestAllySpeed;
  }
}

void Arena::start(const std::string& questS_id) {
  services().navigator.gotoScene(to::Game{questS_id, cont().queen.kamehamehaType}, transition::none);
  waitForScene();
}

void Arena::startDemonstration() {
  services().navigator.gotoScene(to::ModKamehameha{}, transition::none);
  waitForScene();
}

void Arena::embed(GameParam param) {
  // Assigning alone would build the new battle while the old one still stood on the same layer.
  embedded_.reset();
  embedded_ = std::make_unique<Game>(services(), platform().scenes.layer(), std::move(param));
}

void Arena::embed(const QuestParam& quest) {
  // The old battle may have been given ownQuest_, so it must end before the quest is overwritten.
  embedded_.reset();
  ownQuest_ = quest;
  const std::string& special = cont().queen.kamehamehaType;
  embed({ownQuest_, special, deckGameParam(cont(), "1_1", special).allyOrgParam});
}

Game& Arena::game() {
  if (embedded_) return *embedded_;
  Scene& scene = *platform().scenes.current();
  if (auto* demonstration = dynamic_cast<ModKamehamehaScene*>(&scene)) return demonstration->game();
  // On a screen that is neither kind of battle the cast throws std::bad_cast.
  return dynamic_cast<GameScene&>(scene).game();
}

// A drag to the right sends a fighter out, and callHome makes the same drag to the left.
void Arena::sendOut(int slot) { drag(DeckBar::slotCentre(slot), DeckBar::slotCentre(slot) + swipe, 30); }

void Arena::stop(int slot) { tap(DeckBar::slotCentre(slot)); }

void Arena::callHome(int slot) { drag(DeckBar::slotCentre(slot), DeckBar::slotCentre(slot) - swipe, 30); }

void Arena::fireSpecialAttack() { tap(specialAttackButton); }

bool Arena::runUntil(const std::function<bool()>& condition, int frames) {
  // The condition is looked at before each tick and once more after the last, so zero frames still
  // means one look.
  for (; !condition(); --frames) {
    if (frames == 0) return false;
    tick();
  }
  return true;
}

std::optional<BattleResult> Arena::playOut(int frames) {
  constexpr int framesBetweenLooks = 30;
  const Clock& clock = platform().stage.clock();
  const auto isDecided = [this] { return game().result().has_value(); };
  // The limit is read from the clock, which also counts time spent in the gestures. It is checked
  // once a round, so play may run somewhat past it.
  for (const auto end = clock.periods() + frames; !isDecided() && clock.periods() < end;) {
    for (const auto& slot : game().level().deck().slots()) {
      // Leaves alone the slots that are already running or dead.
      if (!slot->runningType() && !slot->isDeath()) sendOut(slot->id());
    }
    if (!field().quest.isPractice()) fireSpecialAttack();
    // Returns as soon as the battle is decided, without waiting out the 30 frames.
    runUntil(isDecided, framesBetweenLooks);
  }
  return game().result();
}

void Arena::waitForScene() {
  runUntil([this] { return !platform().scenes.isChanging(); });
}

QuestParam questOf(Waves waves) {
  // Borrows stage 1_1 for all that a test does not set, and drops its change of waves so that the
  // given ones stand.
  QuestParam quest = questParam("1_1");
  quest.satanCharaType = "satan20000";
  quest.wave = std::move(waves);
  quest.changeWave.reset();
  return quest;
}

}  // namespace pelloran
