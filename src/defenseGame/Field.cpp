/*
 * Builds the battlefield and holds what moves on it. The constructor stacks the layers from sky to
 * drops and closes both ends with walls; walkers and shots then live in separate containers for
 * each side. Other code reaches them through the two visiting methods, and sortY uses the first of
 * these to put the walkers' views in depth order. Members are initialised in the order the class
 * declares them, so that order also decides the stacking.
 */
#include "defenseGame/Field.h"

#include <algorithm>
#include <tuple>

#include "defenseGame/background/EarthGround.h"
#include "defenseGame/chara/Ally.h"
#include "defenseGame/chara/Boss.h"
#include "defenseGame/chara/Enemy.h"
#include "gen/Services.h"

namespace pelloran {
namespace {

RainContainer makeWeather(const Group& worldGrp, Json& json, const QuestParam& quest) {
  // Without a situation the container stays empty and is not started. Below, a situation other
  // than rain counts as snow.
  if (!quest.situation) return {};
  RainContainer curtain(worldGrp, json,
                        {.fall = quest.situation == Situation::rain ? rainfall::rain : rainfall::snow,
                         .at = {quest.gameWidth / 2, g::CH / 2},
                         .size = {quest.gameWidth, g::CH},
                         .alpha = 0.7});
  curtain.start();
  return curtain;
}

}  // namespace

Field::Field(Services& services, const Group& parent, const QuestParam& quest, LuckCoeff luckCoeff)
    : services(services),
      random(services.platform.random),
      quest(quest),
      luckCoeff(luckCoeff),
      physics(parent.stage()),
      bodyGrp(parent.group()),
      worldGrp(parent.group()),
      sky(worldGrp, quest.scenery, quest.gameWidth, random),
      ground(EarthGround(worldGrp, quest.scenery, quest.gameWidth)),
      shadowGrp(worldGrp.group()),
      fortressGrp(worldGrp.group()),
      charaGrp(worldGrp.group()),
      launchPadGrp(worldGrp.group()),
      shotGrp(worldGrp.group()),
      effects(worldGrp, services.json),
      soundTextGrp(worldGrp.group()),
      weather(makeWeather(worldGrp, services.json, quest)),
      dropGrp(worldGrp.group()) {
  const auto [left, right] = quest.terminusWall();
  // Each wall is centred at half the screen's height and is as tall as the screen, so it closes
  // its end from top to bottom.
  addBody({left.x, g::CH / 2}, {left.w, g::CH}, g::filter::ally_terminusWall, 0);
  addBody({right.x, g::CH / 2}, {right.w, g::CH}, g::filter::enemy_terminusWall, 0);
}

// Defaulted here and not in the header, because owning pointers can be destroyed only where the
// chara types included above are complete.
Field::~Field() = default;

void Field::play(QuestSound sound) const { services.sounds.play(sound); }

// The sky gets the same target and time as the world, so both movements end together.
void Field::slideTo(double worldX, double time) const {
  worldGrp.to({.x = worldX, .time = time});
  sky.slideSky(worldX, time);
}

// The bounds lose their fractions before the draw, so 10.8 counts as 10 and the point has whole
// coordinates. Braces evaluate from left to right: x is drawn before y.
Point Field::scatter(const Bounds& range) const {
  const auto draw = [this](double low, double high) {
    return static_cast<double>(random.between(static_cast<int>(low), static_cast<int>(high)));
  };
  return {draw(range.left, range.right), draw(range.top, range.bottom)};
}

Body Field::addBody(Point at, Extent size, g::filter::Row filter, int id) {
  return physics.box(bodyGrp, at, size, {filter.categoryBits, filter.maskBits}, id);
}

void Field::addShot(const Shooter& shooter, const ShotParam& entry, double meanFps) {
  auto& shots = shooter.kind == Shooter::Kind::enemy ? enemyShots : allyShots;
  // The number is raised before use and shared by both sides, so no two shots of a field get the
  // same one.
  shots.push_back(std::make_unique<Shot>(*this, ++shotsFired, shooter, entry, meanFps));
}

// Visits allies, then those retreating, then enemies. The visitor must not add or remove walkers,
// since that could invalidate the loop running over them.
void Field::forEachWalker(const std::function<void(Walker&)>& visit) const {
  for (const auto& [id, ally] : fieldAllies) visit(*ally);
  for (const auto& ally : retreating) visit(*ally);
  for (const auto& [id, enemy] : fieldEnemies) visit(*enemy);
}

void Field::forEachShot(const std::function<void(Shot&)>& visit) const {
  for (const auto& shot : allyShots) visit(*shot);
  for (const auto& shot : enemyShots) visit(*shot);
}

// Walkers without a body are left out, as the sort reads y from it. Tall ones sort first and end
// up behind; at equal height a greater y comes forward, and at equal y the younger. For full ties
// the stable sort keeps the visiting order, which puts enemies before allies.
void Field::sortY() const {
  std::vector<const Walker*> walkers;
  forEachWalker([&](const Walker& walker) {
    if (walker.body()) walkers.push_back(&walker);
  });
  std::ranges::stable_sort(walkers, {}, [](const Walker* walker) {
    return std::tuple(-walker->param().bodyH(), walker->body().y(), -walker->age());
  });
  // Each call lifts a view above those lifted earlier, so the last walker in the sorted list ends
  // up in front.
  for (const Walker* walker : walkers) walker->view().toFront();
}

}  // namespace pelloran
