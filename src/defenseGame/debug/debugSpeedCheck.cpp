/*
 * Holds speeds against the limits in g, and walkers' places against the field and each other.
 * Every check ends in require(), which throws at the first failure, so a second culprit only comes
 * to light once the first is put right.
 */
#include "defenseGame/debug/debugSpeedCheck.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "defenseGame/Field.h"
#include "defenseGame/chara/Ally.h"
#include "defenseGame/chara/Enemy.h"

namespace pelloran::debugSpeedCheck {
namespace {

void require(bool holds, std::string_view who, std::string_view complaint) {
  if (!holds) throw std::logic_error(std::string(who) + ": " + std::string(complaint));
}

void checkShot(const ShotParam& shot, double limit, std::string_view owner) {
  // A shot that does not move by velocity gives null here and passes. Either direction counts, but
  // only along x.
  const auto* velocity = std::get_if<ShotVelocity>(&shot.moveType);
  require(!velocity || std::abs(velocity->x) <= limit, owner, "a shot flies too fast");
}

}  // namespace

void shotVelocity(const CharaTypeParam& param) {
  for (const auto* shots : {&param.shotParam, &param.secondShotParam}) {
    for (const ShotParam& shot : *shots) checkShot(shot, g::highestShotVelocityX, param.charaType);
  }
}

void charaVelocity(const CharaTypeParam& param) {
  // A fighter needs a speed between two limits, both included; an enemy has only an upper limit,
  // on its velocity in either direction.
  const bool isWithin = param.type == CharaSide::ally
                            ? param.speed >= g::lowestAllySpeed && param.speed <= g::highestAllySpeed
                            : std::abs(param.velocityX) <= g::highestEnemyWalkVelocityX;
  require(isWithin, param.charaType, "walks too fast or too slowly");
}

void kamehamehaVelocity(const ShotParam& shot) {
  checkShot(shot, g::highestKamehamehaShotVelocityX, "special attack");
}

void charaSneakCheck(const Field& field) {
  field.forEachWalker([&](const Walker& walker) {
    if (!walker.body()) return;
    const double x = walker.body().x();
    require(x >= 0 && x <= field.quest.gameWidth, walker.param().charaType, "has left the field");
    // From here on only fighters on the ground are compared. With a ground enemy at x 300, a
    // fighter at 300 passes and one at 310 fails.
    if (!walker.isAlly() || walker.param().isSky()) return;
    for (const auto& [id, enemy] : field.fieldEnemies) {
      require(enemy->param().isSky() || x <= enemy->body().x(), walker.param().charaType,
              "has slipped past an enemy");
    }
  });
}

}  // namespace pelloran::debugSpeedCheck
