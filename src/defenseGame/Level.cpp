/*
 * Assembles a battle and advances it one step per frame. levelRefresh first moves the characters
 * and shots and drops those that are done, then lets the spawner and the deck bar name newcomers,
 * and finally asks checkEnd for a result. Newcomers wait in pendingAlly_ or pendingEnemy_ until
 * they are built, and only then join the maps in field_ that the rest works on. After a result the
 * owner calls levelClean, then endBattle for a quest, then levelExit.
 */
#include "defenseGame/Level.h"

#include <algorithm>

#include "charaBoneParam/cast.h"
#include "defenseGame/GameParam.h"
#include "defenseGame/background/sway.h"
#include "defenseGame/chara/Ally.h"
#include "defenseGame/chara/Boss.h"
#include "defenseGame/chara/Enemy.h"
#include "defenseGame/collision/Collision.h"
#include "defenseGame/deck/DeckBar.h"
#include "defenseGame/hud/WaveView.h"
#include "gen/Services.h"

namespace pelloran {
namespace {

using Outcome = BattleResult::Outcome;
using Cause = BattleResult::Cause;

constexpr int regenerationPace = 6;  // frames
constexpr Point previewLabelAt{220, 299.5};
// What ends with the fighting. Drops and money go on rising after it.
constexpr const char* fightingTags[] = {tag::shotBody, tag::nowBlow, tag::scenery};

// Fails now, and not in the middle of the battle, on a type that does not exist.
Waves checkedWaves(Waves waves) {
  for (const Wave& wave : waves) std::ranges::for_each(wave, getCharaTypeParam);
  return waves;
}

// Lets a finished character take the field.
template <class Character>
void enter(Field& field, std::map<int, std::unique_ptr<Character>>& side, std::unique_ptr<Character> walker) {
  field.effects.enter(walker->view().position() + Point{0, walker->param().bodyH() / 2});
  const int id = walker->id();
  side[id] = std::move(walker);
  // Comes last, so that the sorting finds the newcomer on the field.
  field.sortY();
}

}  // namespace

Level::Level(Services& services, const Group& parent, const GameParam& param)
    : quest_(param.questParam),
      levelRoot_(parent.group()),
      spawner_(quest_,
               checkedWaves(quest_.wavesToPlay(LuckCoeff(param.totalLuck()), services.platform.random)),
               services.platform.random),
      field_(services, levelRoot_, quest_, LuckCoeff(param.totalLuck())),
      launchPad_(field_, param.selectedKamehamehaType),
      remainingEnemies_(quest_.enemyCount()) {
  const Group fortressBars = levelRoot_.group();
  fortressBars.setVisible(!quest_.isPractice());
  deck_ = std::make_unique<DeckBar>(services, levelRoot_, param.allyOrgParam, ids_, [this] {
    // Whether there is room for one more: with a limit of 3, two on the field give true and three
    // give false. If the quest sets no limit, the answer is always false.
    return std::ssize(field_.fieldAllies) < quest_.allyLimit.value_or(0);
  });
  raiseFortresses(fortressBars);
  dragArea_.emplace(levelRoot_, field_.worldGrp, field_.sky, quest_.gameWidth);
  counters_.emplace(levelRoot_, quest_, param.totalLuck());
  if (quest_.isAttackView()) levelRoot_.image(sheet::world["attackViewTest_24841"], previewLabelAt);
  bannerGrp_ = levelRoot_.group();

  field_.physics.onContact([this](const Body& first, const Body& second) { collide(field_, first, second); });
  field_.random.seed(services.platform.now());
}

Level::~Level() = default;

void Level::raiseFortresses(const Group& bars) {
  field_.queen = std::make_unique<Boss>(field_, bars, ids_.create(UniqueId::Kind::queen), "queen",
                                        quest_.queenX, field_.services.cont().queen.maxHP);
  field_.satan =
      std::make_unique<Boss>(field_, bars, ids_.create(UniqueId::Kind::satan), quest_.satanCharaType,
                             quest_.satanX(), getCharaTypeParam(quest_.satanCharaType).maxHP);
}

std::optional<BattleResult> Level::levelRefresh(int meanFps) {
  refreshAllies(meanFps);
  refreshEnemies(meanFps);
  for (auto* shots : {&field_.allyShots, &field_.enemyShots}) {
    std::erase_if(*shots, [](const auto& shot) { return shot->refresh(); });
  }
  // frame_ starts at 1, so the first regeneration falls on frame 6, the next on frame 12 and so
  // on.
  if (frame_ % regenerationPace == 0) deck_->regenerate();
  launchPad_.refresh(meanFps);
  counters_->update({.fighters = std::ssize(field_.fieldAllies),
                     .remainingEnemies = remainingEnemies_,
                     .items = std::ssize(field_.spoils.items),
                     .money = field_.spoils.getMoney});

  // Comes after refreshEnemies, so enemies that left in this frame are no longer counted. While
  // one is being built the spawner picks none, which keeps createEnemy from overwriting it.
  const WaveSpawner::Step spawn = spawner_.refresh({.frame = frame_,
                                                    .enemies = static_cast<int>(field_.fieldEnemies.size()),
                                                    .isEnemyPending = pendingEnemy_ != nullptr});
  if (spawn.waveBegun) {
    WaveView(bannerGrp_, *spawn.waveBegun, spawner_.waveCount(), quest_.scenery.ink());
    field_.play(QuestSound::ken);
  }
  createAlly();
  createEnemy(spawn.enemy);
  ++frame_;

  const std::optional<BattleResult> result = checkEnd();
  if (result) {
    setDeckEnabled(false);
    // Half-built characters are dropped, as createAlly and createEnemy will not run again to
    // finish them.
    pendingAlly_.reset();
    pendingEnemy_.reset();
  }
  return result;
}

void Level::refreshAllies(int meanFps) {
  std::erase_if(field_.retreating, [](const auto& ally) { return !ally->view(); });
  for (auto it = field_.fieldAllies.begin(); it != field_.fieldAllies.end();) {
    const Walker::Fate fate = it->second->refresh(meanFps);
    // Moved over before the emptied entry is erased. From here on the ally no longer counts
    // towards the ally limit, nor as a fighter in isDeckSpent.
    if (fate == Walker::Fate::retreats) field_.retreating.push_back(std::move(it->second));
    it = fate == Walker::Fate::stays ? std::next(it) : field_.fieldAllies.erase(it);
  }
}

void Level::refreshEnemies(int meanFps) {
  // The test itself runs the enemy's frame, once for each, and erase_if returns how many it
  // removed: with 10 remaining and 2 gone, 8 are left.
  const auto isGone = [&](const auto& entry) {
    return entry.second->refresh(meanFps) != Walker::Fate::stays;
  };
  remainingEnemies_ -= static_cast<int>(std::erase_if(field_.fieldEnemies, isGone));
}

// A character is built over several frames, so that no one frame bears the whole cost.
void Level::createAlly() {
  // The first frame only creates the ally; buildStep runs from the next one on, until it returns
  // true.
  if (!pendingAlly_) {
    if (DeckSlot* slot = deck_->nextAlly()) pendingAlly_ = std::make_unique<Ally>(field_, *slot);
  } else if (pendingAlly_->buildStep()) {
    enter(field_, field_.fieldAllies, std::move(pendingAlly_));
    deck_->clearNextAlly();
  }
}

void Level::createEnemy(std::optional<std::string_view> picked) {
  if (picked) {
    pendingEnemy_ = std::make_unique<Enemy>(field_, ids_.create(UniqueId::Kind::enemy), *picked);
  } else if (pendingEnemy_ && pendingEnemy_->buildStep()) {
    enter(field_, field_.fieldEnemies, std::move(pendingEnemy_));
  }
}

// The first rule that applies decides the frame, even when it has to wait for a bar or a shot.
std::optional<BattleResult> Level::checkEnd() const {
  const Boss& queen = *field_.queen;
  const Boss& satan = *field_.satan;
  const auto when = [](bool isDue, Outcome outcome, std::optional<Cause> cause, bool isUndamaged = false) {
    return isDue ? std::optional(BattleResult{outcome, cause, isUndamaged}) : std::nullopt;
  };

  // While satan.HP() tests false, nothing but an evacuation ends the battle, as a skip and without
  // a cause.
  if (!satan.HP()) return when(isEvacuating_, Outcome::skip, {});
  // Satan is tested before the queen, so if both are down in the same frame it is a win.
  if (satan.isDown()) return when(satan.isDrained(), Outcome::win, Cause::rakujo, queen.isUndamaged());
  if (remainingEnemies_ <= 0 && field_.fieldEnemies.empty()) {
    return BattleResult{Outcome::win, Cause::zenmetsu, queen.isUndamaged()};
  }
  if (queen.isDown()) return when(queen.isDrained(), Outcome::lose, Cause::rakujo);
  if (isDeckSpent()) {
    // Until the remaining shots allow the defeat, a win by the rules above is still possible.
    // Without any shots all_of is true, and the defeat comes at once.
    return when(std::ranges::all_of(field_.allyShots, &Shot::isNoRemoveShot), Outcome::lose, Cause::zenmetsu);
  }
  // Last in order, so a withdrawal with the deck already spent is still reported as zenmetsu.
  return when(isEvacuating_, Outcome::lose, Cause::evacuate);
}

bool Level::isDeckSpent() const { return field_.fieldAllies.empty() && !deck_->hasSurvivor(); }

void Level::levelPause() {
  dragArea_->setEnabled(false);
  Tweens& tweens = levelRoot_.stage().tweens();
  for (const char* name : fightingTags) tweens.pause(name);
  // Not one of fightingTags, since levelClean cancels those and the drops must outlast the
  // fighting.
  tweens.pause(tag::getItem);
  forEachFigure([](const Bone& bone) { bone.pause(); });
  field_.forEachShot(&Shot::pause);
  field_.weather.pause();
  launchPad_.contentPause();
}

void Level::levelResume(bool withdraw) {
  dragArea_->setEnabled(true);
  Tweens& tweens = levelRoot_.stage().tweens();
  for (const char* name : fightingTags) tweens.resume(name);
  tweens.resume(tag::getItem);
  forEachFigure([](const Bone& bone) { bone.resume(); });
  field_.forEachShot(&Shot::resume);
  field_.weather.resume();
  launchPad_.contentResume();
  // A plain resume also takes back an evacuation asked for earlier.
  isEvacuating_ = withdraw;
}

void Level::setDeckEnabled(bool isEnabled) { deck_->setDeckEnabled(isEnabled); }

void Level::levelClean() {
  dragArea_->setEnabled(false);
  for (const char* name : fightingTags) levelRoot_.stage().tweens().cancel(name);
  forEachFigure([](const Bone& bone) { bone.cancel(); });
  // Only frozen: the shots stay in the picture until endBattle clears them.
  field_.forEachShot(&Shot::pause);
  field_.bodyGrp.removeChildren();
}

void Level::endBattle(bool isWon) {
  field_.allyShots.clear();
  field_.enemyShots.clear();
  // After a win allies compare true == true and win, while enemies lose. After a defeat allies
  // compare true == false and lose, and enemies compare false == false and win.
  field_.forEachWalker([&](Walker& walker) { walker.isAlly() == isWon ? walker.win() : walker.lose(); });
  (isWon ? field_.queen : field_.satan)->win();
  (isWon ? field_.satan : field_.queen)->lose();
}

void Level::levelExit() {
  field_.queen->stopBlast();
  field_.satan->stopBlast();
  field_.sky.stopClouds();
}

void Level::forEachFigure(void (*visit)(const Bone&)) const {
  field_.forEachWalker([&](const Walker& walker) { visit(walker.bone()); });
  // The bone may still be missing early in the build, so it is checked as well.
  if (pendingAlly_ && pendingAlly_->bone()) visit(pendingAlly_->bone());
  if (pendingEnemy_ && pendingEnemy_->bone()) visit(pendingEnemy_->bone());
  visit(field_.queen->bone());
  visit(field_.satan->bone());
}

}  // namespace pelloran
