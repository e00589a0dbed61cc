/*
 * Turns an overlap of two bodies into its consequences. collide() finds what each body belongs to
 * from its filter category, puts the two in the order of Party, and lets Contact pick the rule for
 * that pair, so a pair of different kinds needs only one overload. Walkers are halted, hurt or lit
 * through their own methods and stay in the field's lists.
 */
#include "defenseGame/collision/Collision.h"

#include <algorithm>
#include <variant>

#include "defenseGame/Field.h"
#include "defenseGame/chara/Ally.h"
#include "defenseGame/chara/Boss.h"
#include "defenseGame/chara/Enemy.h"
#include "defenseGame/collision/damage.h"
#include "defenseGame/collision/hitEffects.h"

namespace pelloran {
namespace {

struct TerminusWall {};

// Whom a body belongs to. Of a pair, the one that comes first here is named first.
using Party = std::variant<Walker*, Boss*, Shot*, TerminusWall>;

// The body must belong to a shot still in the list, because the search result is dereferenced
// without a test for the end.
Shot* findShot(const std::vector<std::unique_ptr<Shot>>& shots, const Body& body) {
  return std::ranges::find_if(shots, [&](const auto& shot) { return shot->body() == body; })->get();
}

Party partyOf(const Field& field, const Body& body) {
  using namespace g::filter;
  switch (body.filter().categoryBits) {
    case allyBody: return field.fieldAllies.at(body.id()).get();
    case enemyBody: return field.fieldEnemies.at(body.id()).get();
    case queenBody: return field.queen.get();
    case satanBody: return field.satan.get();
    case allyShortShot:
    case allyLongShot: return findShot(field.allyShots, body);
    case enemyShortShot:
    case enemyLongShot: return findShot(field.enemyShots, body);
    default: return TerminusWall{};
  }
}

// The filters let only opposite sides meet, so sides need no checking here.
struct Contact {
  Field& field;

  void operator()(Walker* first, Walker* second) const {
    // An enemy bomber walks on into its own blast; a bomb fighter stands like anyone else.
    for (Walker* walker : {first, second}) {
      // A fighter's bomb is both lit and halted here; an enemy bomb is lit and skips the halt.
      if (walker->isBomb()) walker->detonate();
      if (walker->isBomb() && !walker->isAlly()) continue;
      if (!walker->isStop) walker->halt();
    }
    // Both are Walkers, so either side may be first, and comparing x tells which edge faces the
    // other. With first at x 100, 40 wide, and second at 130, the flash is at 120.
    const Point a = first->body().position(), b = second->body().position();
    const double toEdge = first->param().bodyW() / 2;
    startContactFlash(field, {a.x > b.x ? a.x - toEdge : a.x + toEdge, std::max(a.y, b.y)});
  }

  void operator()(Walker* walker, TerminusWall) const {
    if (!walker->isBomb()) walker->reachTerminus();
  }

  void operator()(Walker* walker, Boss*) const {
    if (walker->isBomb()) walker->detonate();
  }

  void operator()(Walker* walker, Shot* shot) const {
    // A bomb comes before the checks below, so even a newcomer is set off.
    if (walker->isBomb()) {
      walker->detonate();
      return shot->spend();
    }
    if (!walker->isVulnerable() || !shot->isActive()) return;
    shot->spend();

    const CharaTypeParam& target = walker->param();
    const ShotParam& entry = shot->entry();
    // The shot is already spent, so a shield uses it up without damage or knock-back.
    if (target.isShotInvalid && shot->isVelocity() && !entry.isShieldCrash) {
      return startContactFlash(field, shot->body().position());
    }
    if (entry.blowPower && !target.isHeavy) {
      walker->knockBack(
          blowShotX({walker->isAlly(), walker->body().x(), target.bodyW()}, *entry.blowPower, field.quest));
    }
    const Damage damage = rollDamage(entry.power, field.random);
    walker->hurt(damage.amount);
    startCollisionEffect(field, *shot, {.isCriticalHit = damage.isCriticalHit, .isOnFortress = false});
  }

  // Even a shot that was spent in this same instant hurts a fortress.
  void operator()(Boss* fortress, Shot* shot) const {
    shot->spend();
    if (fortress->isDown()) return;
    // A fortress whose HP is used up takes 0, yet the effect below still shows, as a plain hit.
    const Damage damage = fortress->HP() ? rollDamage(shot->entry().power, field.random) : Damage{};
    fortress->hurt(damage.amount);
    startCollisionEffect(field, *shot, {.isCriticalHit = damage.isCriticalHit, .isOnFortress = true});
  }

  void operator()(Shot* first, Shot* second) const {
    first->spend();
    second->spend();
    field.effects.explosion(EffectSize::s, {first->body().x(), second->body().y()});
    field.play(QuestSound::explosion001);
  }

  // No other pair can meet.
  void operator()(auto, auto) const {}
};

}  // namespace

void collide(Field& field, const Body& first, const Body& second) {
  Party a = partyOf(field, first), b = partyOf(field, second);
  // A shot (index 2) and a walker (index 0) are swapped to walker, shot. Equal kinds keep their
  // order.
  if (b.index() < a.index()) std::swap(a, b);
  std::visit(Contact{field}, a, b);
}

}  // namespace pelloran
