#include "defenseGame/chara/Ally.h"

#include <algorithm>

#include "defenseGame/Field.h"
#include "defenseGame/deck/DeckSlot.h"
#include "gen/Services.h"
#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

constexpr double startLine = QuestParam::queenX + g::charaBodySideS_half;  // for its front edge
constexpr double runUp = 3;  // it backs off so far, to meet afresh whatever it was touching
constexpr double nameHeight = 12;
constexpr ViewMaskCircle runRing{.endScale = 4, .startAlpha = 1, .endAlpha = 0.6, .time = 100};

// The rim keeps it readable over trees, walls and other figures.
TextStyle nameStyle(const Scenery& scenery) {
  return {.size = 7,
          .colour = scenery.ink(),
          .width = 40,
          .height = 10,
          .anchor = Anchor::topLeft,
          .outline = scenery.isDark ? Color::black : Color::white};
}

}  // namespace

Ally::Ally(Field& field, DeckSlot& slot)
    : Walker(field, slot.id(), slot.fighter().param, startLine - slot.fighter().param.bodyW() / 2,
             slot.attack()),
      slot_(slot) {
  velocityX_ = std::clamp(param().speed * 0.01 + g::charaWalkVelocityXVariance(field.random),
                          g::lowestVelocityX, g::highestAllyWalkVelocityX);
  attackRefreshCountInterval_ = attackInterval(param().speed);
}

bool Ally::buildStep() {
  switch (++stepsBuilt_) {
    case 2:
      buildFigure();
      refreshCount_ = g::allyRefreshCountVariance(field_.random);
      return false;
    case 3:
      startMoving();
      dress();
      return false;
    default: takeField(g::filter::ally_body); return true;
  }
}

void Ally::dress() {
  const AllyOrgParam& fighter = slot_.fighter();
  if (fighter.equipment_itemType) bone_.wear(*fighter.equipment_itemType);

  ParticleSettings dust = field_.services.json.jsonToTable("particle/sunabokori.json", softParticle);
  dust.absolutePosition = false;
  sunabokori_ = view_.emitter(dust, {param().bodyW() / 2, param().bodyH() / 2});
  sunabokori_.setXScale(-1);
  sunabokori_.stop();

  if (isBomb()) return;
  const Point markAt = buildBar(slot_.HP());
  if (param().isHeavy) badges_.image(sheet::gen["heavy_2020"], markAt);
  const HPBarParam& bar = *param().HPBar;
  badges_.text(fighter.name, {-bar.w / 2, bar.y - nameHeight}, nameStyle(field_.quest.scenery));
}

bool Ally::isRunning() const { return slot_.runningType() == RunningType::running; }

bool Ally::hasLeftStart() const { return x() + param().bodyW() / 2 > startLine; }

void Ally::advance() { step(velocityX_ * (field_.isRaining() ? g::allyWalkVelocityXVariance_rain : 1)); }

void Ally::strike(int meanFps) {
  if (findsFoe(Probe::far)) {
    startAttack(meanFps);
    refreshCount_ = g::allyRefreshCountMidstreamVariance(field_.random);
  } else if (isRunning()) {
    walkOn();
  }
}

Walker::Fate Ally::settle(int meanFps) {
  if (burnFuse(meanFps)) {
    if (!field_.quest.isPractice()) field_.services.cont().chara.erase(slot_.fighter().charaOrgId);
    slot_.markDead();
    return die();
  }
  if (HP()) slot_.setHP(*HP());
  if (isDown()) {
    slot_.markDead();
    return isDrained() ? die() : Fate::stays;
  }
  return slot_.isEnabled() ? Fate::stays : obey();
}

Walker::Fate Ally::obey() {
  if (slot_.runningType() == RunningType::retreat) {
    goHome(g::retreatSpeed, [&slot = slot_] { slot.rest(); });
    sunabokori_.start();
    return Fate::retreats;
  }
  if (isRunning()) {
    run();
  } else if (!isNowAttacking) {
    halt();
  }
  slot_.acknowledge();
  return Fate::stays;
}

void Ally::run() {
  if (isBomb() || !findsFoe(Probe::near)) {
    if (hasLeftStart() && !isTerminus_) body_.setX(x() - runUp);
    walkOn();
  }
  runRing.burst(field_.worldGrp, body_.position());
}

}  // namespace pelloran
