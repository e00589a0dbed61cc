#include "defenseGame/chara/Walker.h"

#include <cmath>

#include "charaBoneParam/cast.h"
#include "defenseGame/Field.h"
#include "gen/Services.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

constexpr double stepBackExtra = 1.5;  // on top of one step, so that it comes clear of what it met
constexpr double nearReach = g::charaBodySideS_half + 2;
constexpr double farReach = g::charaBodySideS_half + 10;
constexpr double heavyMarkInset = 10;

constexpr ViewMaskCircle blastRing{.endScale = 2.6, .startAlpha = 0.6, .endAlpha = 0.8, .time = 200};
constexpr int blastRingCount = 5;
constexpr double blastRingPace = 120;
constexpr Bounds blastRingSpread{-50, -50, 50, 0};

// How much nearer the viewer it stands than its row, so that a crowd does not form one line.
double setYVariance(const CharaTypeParam& param, Random& random) {
  const auto pick = [&](int backmost, double (*draw)(Random&)) {
    return param.isSendToBack ? backmost * 0.01 : draw(random);
  };
  if (param.body.h == Size::L) return pick(g::heightL_tY, g::heightL_YVariance);
  if (param.body.h == Size::M) return pick(g::heightM_tY, g::heightM_YVariance);
  if (param.isSky()) return pick(g::heightS_sky_tY, g::heightS_sky_YVariance);
  return pick(g::heightS_tY, g::heightS_YVariance);
}

}  // namespace

Walker::Walker(Field& field, int id, const CharaTypeParam& param, double x, Attack& attack)
    : FieldChara(field, id, field.charaGrp, {x, param.bodyY()}),
      param_(param),
      attack_(attack),
      age_(field.startStopwatch()) {
  view_.setVisible(false);
}

void Walker::buildFigure() {
  bone_ = Bone(view_, getCharaType(param_.charaType));
  badges_ = view_.group();
  age_ = field_.startStopwatch();
}

void Walker::startMoving() {
  bone_.setAction(field_.services.json);
  bone_.walk();
  view_.moveBy({0, setYVariance(param_, field_.random)});
}

Point Walker::buildBar(double HP) {
  const HPBarParam& place = param_.HPBar.value();
  addBar(badges_, place, HP, *param_.maxHP);
  return {place.x - heavyMarkInset, place.y};
}

void Walker::takeField(g::filter::Row filter) {
  addBody(param_, filter);
  beforeX_ = x();
  view_.setVisible(true);
}

Walker::Fate Walker::refresh(int meanFps) {
  move();
  scheduleAttack(meanFps);
  if (const Fate fate = settle(meanFps); fate != Fate::stays) return fate;
  view_.setX(x());
  shadow_.setX(x() + param_.shadow.x);
  ++refreshCount_;
  return Fate::stays;
}

void Walker::move() {
  if (!isStop) return isTerminus_ ? halt() : advance();
  // Once for each stop: afterwards it no longer stands where its last step ended.
  if (x() == beforeX_ && !isTerminus_ && mayStepBack()) {
    const double distance = std::abs(velocityX_) + stepBackExtra;
    body_.setX(x() + (isAlly() ? -distance : distance));
  }
}

void Walker::step(double distance) {
  beforeX_ = x() + distance;
  body_.setX(beforeX_);
}

void Walker::halt() {
  isNowAttacking = false;
  isStop = true;
  bone_.stop();
}

void Walker::walkOn() {
  isNowAttacking = false;
  isStop = false;
  bone_.walk();
}

void Walker::reachTerminus() {
  isTerminus_ = true;
  halt();
}

void Walker::knockBack(double targetX) {
  body_.to({.x = targetX,
            .time = g::blowShotTransitionTime,
            .easing = Easing::outExpo,
            .tag = tag::nowBlow,
            .onComplete = [this] { isTerminus_ = false; }});
}

void Walker::scheduleAttack(int meanFps) {
  const bool isDue = attackRefreshCountInterval_ && refreshCount_ > *attackRefreshCountInterval_;
  if (!isDue || isNowAttacking || isBomb()) return;
  if (param_.walkType == WalkType::attackingWalk) return startAttack(meanFps);
  if (!isStop) return;
  // One with nothing to fire goes through the motions too: their end is what lets it walk on.
  param_.attackType == AttackType::short_shot ? strike(meanFps) : startAttack(meanFps);
}

void Walker::startAttack(int meanFps) {
  halt();
  attack_.start(*this, bone_, meanFps);
  refreshCount_ = 0;
}

// It looks along one row for each small body's height of its own.
bool Walker::findsFoe(Probe probe) const {
  using namespace g::filter;
  const int foes = isAlly() ? enemyBody | satanBody : allyBody | queenBody;
  const double reach = param_.bodyW() / 2 + (probe == Probe::far ? farReach : nearReach);
  const double toX = x() + (isAlly() ? reach : -reach);
  const int rows = static_cast<int>(param_.bodyH() / g::charaBodySideS);
  const double lowestRow = body_.y() + param_.bodyH() / 2 - g::charaBodySideS_half;
  for (int row = 0; row < rows; ++row) {
    for (const Body& met : field_.physics.rayCast({x(), lowestRow - row * g::charaBodySideS}, toX)) {
      if (met.filter().categoryBits & foes) return true;
    }
  }
  return false;
}

void Walker::fire(const ShotParam& shot, double meanFps) {
  const double toFront = param_.bodyW() / 2 - g::charaBodySideS_half;
  field_.addShot({.kind = isAlly() ? Shooter::Kind::fighter : Shooter::Kind::enemy,
                  .x = view_.x(),
                  .strikeX = x() + (isAlly() ? toFront : -toFront),
                  .shadowY = shadow_.y(),
                  .execTime = param_.attackTime.exec,
                  .color = param_.color},
                 shot, meanFps);
}

void Walker::play(QuestSound sound) { field_.play(sound); }

bool Walker::burnFuse(int meanFps) {
  if (fuse_ == Fuse::unlit) return false;
  const bool isLast = fuse_ == Fuse::secondBlast;
  fire(param_.shotParam.at(isLast ? 1 : 0), meanFps);
  fuse_ = Fuse::secondBlast;
  return isLast;
}

Walker::Fate Walker::die() const {
  const Point at = view_.position();
  field_.effects.maskCircle(EffectSize::l, at);
  field_.effects.explosion(isBomb() ? EffectSize::l : EffectSize::m, at);
  if (isBomb()) {
    for (int ring = 1; ring <= blastRingCount; ++ring) {
      blastRing.burst(field_.worldGrp, at + field_.scatter(blastRingSpread), ring * blastRingPace);
    }
    field_.play(QuestSound::bigExplosion);
  }
  return Fate::dies;
}

void Walker::win() const {
  if (view_) bone_.win(field_.random);
}

void Walker::lose() {
  if (view_) goHome(g::evacuateSpeed);
}

void Walker::goHome(double speed, Callback onGone) {
  body_.remove();
  badges_.remove();
  bone_.lose(shadow_, isAlly() ? field_.quest.queenX : field_.quest.satanX(), speed, std::move(onGone));
}

}  // namespace pelloran
