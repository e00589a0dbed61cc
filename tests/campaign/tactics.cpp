#include "campaign/tactics.h"

#include <algorithm>
#include <limits>

#include "campaign/Player.h"
#include "defenseGame/Game.h"
#include "defenseGame/GameParam.h"
#include "defenseGame/Level.h"
#include "defenseGame/chara/Ally.h"
#include "defenseGame/chara/Enemy.h"
#include "defenseGame/chara/Shot.h"
#include "defenseGame/deck/DeckBar.h"
#include "kamehamehaParam/kamehamehaTypeParam.h"

namespace pelloran {
namespace {

constexpr double lookTime = 250;  // ms from one command to the next look at the field
constexpr double swipeTime = 100;
constexpr Point swipe{40, 0};
constexpr double longestBattle = 600;  // seconds, after which the player withdraws

constexpr double farAway = std::numeric_limits<double>::infinity();
constexpr double gateX = 130;       // a foe nearer than this is about to reach the queen
constexpr double guardLine = 240;   // and so is a shot nearer than this
constexpr double rangeInRain = 70;  // the wind turns a shot back there
constexpr double blastRange = 120;
constexpr double defenceLine = 160;              // where careful brawlers wait
constexpr double lastStandX = 180;               // no bomb may pass here
constexpr double wellHurt = 0.6, rested = 0.65;  // of a fighter's HP

struct SpecialAttack {
  std::string_view type;
  double reach;  // it is fired once a foe has come this far
};
// The most useful first.
constexpr SpecialAttack specialAttacks[] = {
    {"070_magician", 400},   {"060_tank", 400},  {"040_bazooka", 400},
    {"030_bakugekiki", 180}, {"020_boxer", 110}, {"010_bomb", 250},
};

// What the player takes in of the enemy at one look.
struct Threat {
  double frontX = farAway;
  double bombX = farAway;
  double shotX = farAway;
  int hardestBlow = 0;
  bool isOnlyGunners;  // who will not come to be fought

  explicit Threat(const Field& field) : isOnlyGunners(!field.fieldEnemies.empty()) {
    for (const auto& [id, enemy] : field.fieldEnemies) {
      const double x = enemy->body().x();
      frontX = std::min(frontX, x);
      if (enemy->param().attackType != AttackType::long_shot) isOnlyGunners = false;
      if (enemy->isBomb()) {
        bombX = std::min(bombX, x);
      } else if (!enemy->param().shotParam.empty()) {
        hardestBlow = std::max(hardestBlow, enemy->param().shotParam.front().power);
      }
    }
    for (const auto& shot : field.enemyShots) shotX = std::min(shotX, shot->body().x());
  }
};

class Commander {
 public:
  Commander(Player& player, Temper temper)
      : player_(player), level_(player.battle().level()), temper_(temper) {}

  // Gives the most pressing command, if any is due.
  void act() {
    const Threat threat(field());
    for (const RunningType command : {RunningType::retreat, RunningType::stop, RunningType::running}) {
      for (const auto& slot : level_.deck().slots()) {
        if (slot->isDeath() || !slot->isEnabled() || slot->runningType() == command) continue;
        if (wishFor(*slot, threat) == command) return give(command, *slot);
      }
    }
    fireIfWorthIt(threat);
  }

 private:
  const Field& field() const { return level_.field(); }

  // Two more blows could fell it. One that is too frail for that rule holds on until it is well hurt.
  static bool isInDanger(const DeckSlot& slot, const Threat& threat) {
    constexpr int luckyExtra = 10;
    return slot.HP() <=
           std::min(2.0 * (threat.hardestBlow + luckyExtra), wellHurt * *slot.fighter().param.maxHP);
  }

  // A walking bomb is left to the gunners. Where they cannot get at it, the foremost fighter takes the blast.
  bool mustMeetBomb(double x) const {
    const auto isAhead = [x](const auto& ally) { return ally.second->body().x() > x; };
    return (field().isRaining() || x < lastStandX) && std::ranges::none_of(field().fieldAllies, isAhead);
  }

  // Nothing for one that is to stay as it is.
  std::optional<RunningType> wishFor(const DeckSlot& slot, const Threat& threat) const {
    if (!slot.runningType())
      return isDueOut(slot, threat) ? std::optional(RunningType::running) : std::nullopt;
    const auto ally = field().fieldAllies.find(slot.id());
    if (ally == field().fieldAllies.end()) return std::nullopt;

    const double x = ally->second->body().x();
    const bool hasFoeSlippedPast = threat.frontX < x - g::charaBodySideS;
    if (isInDanger(slot, threat) || hasFoeSlippedPast) return RunningType::retreat;
    const bool isGunner = slot.fighter().param.attackType == AttackType::long_shot;
    return isGunner ? gunnerWish(x, threat) : brawlerWish(x, threat);
  }

  bool isDueOut(const DeckSlot& slot, const Threat& threat) const {
    if (slot.HP() >= rested * *slot.fighter().param.maxHP) return true;
    const bool isQueenExposed = threat.shotX < guardLine && field().fieldAllies.empty();
    return (threat.frontX < gateX || isQueenExposed) && !isInDanger(slot, threat);
  }

  // A gunner fires only while it stands.
  RunningType gunnerWish(double x, const Threat& threat) const {
    const bool isInRange = !field().isRaining() || threat.frontX - x < rangeInRain;
    return isInRange || threat.frontX == farAway ? RunningType::stop : RunningType::running;
  }

  RunningType brawlerWish(double x, const Threat& threat) const {
    if (threat.bombX - x < blastRange && !mustMeetBomb(x)) return RunningType::retreat;
    if (temper_ == Temper::bold) return RunningType::running;
    if (threat.frontX == farAway && x > defenceLine + blastRange) return RunningType::retreat;
    return x > defenceLine && !threat.isOnlyGunners ? RunningType::stop : RunningType::running;
  }

  void give(RunningType command, const DeckSlot& slot) {
    const Point card = DeckBar::slotCentre(slot.id());
    if (command == RunningType::stop) return player_.tap(card);
    player_.drag(card, command == RunningType::running ? card + swipe : card - swipe, swipeTime);
  }

  void fireIfWorthIt(const Threat& threat) {
    const std::string& chosen = player_.progress().queen.kamehamehaType;
    if (std::min(threat.frontX, threat.shotX) >
        std::ranges::find(specialAttacks, chosen, &SpecialAttack::type)->reach)
      return;
    for (const Sighting& seen : player_.sightings()) {
      const bool isLit = seen.name.starts_with("kamehamehaBtn_") && seen.alpha == 1;
      if (isLit) player_.tap(seen.visible.centre());
    }
  }

  Player& player_;
  Level& level_;
  Temper temper_;
};

}  // namespace

std::string_view chooseSpecialAttack(const Cont& cont) {
  const auto released = kamehamehaTypeParam().first(cont.releaseKamehameha);
  const auto isReleased = [&](const SpecialAttack& attack) {
    return std::ranges::count(released, attack.type, &KamehamehaTypeRow::type) > 0;
  };
  return std::ranges::find_if(specialAttacks, isReleased)->type;
}

BattleResult fight(Player& player, Temper temper) {
  const std::optional<BattleResult>& result = player.battle().result();
  const double limit = player.timePlayed() + longestBattle;
  Commander commander(player, temper);
  while (!result && player.timePlayed() < limit) {
    commander.act();
    player.wait(lookTime);
  }
  if (!result) {
    player.touch("pause_def_5540");
    player.agree();
  }
  return result.value();
}

}  // namespace pelloran
