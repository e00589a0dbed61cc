#include "defenseGame/chara/Shot.h"

#include <cmath>
#include <numbers>

#include "defenseGame/Field.h"
#include "gen/Services.h"

namespace pelloran {
namespace {

constexpr double sideMargin = 2 * g::charaBodySideS;
constexpr double topEdge = -g::charaBodySideS_half;
constexpr Extent shadowSize{16, 4};

// Only long shots meet other shots. All of a special attack's are long, even those that slide.
CollisionFilter filterOf(Shooter::Kind kind, bool isVelocity) {
  using namespace g::filter;
  Row row = isVelocity || kind == Shooter::Kind::launchPad ? ally_long_shotBody : ally_short_shotBody;
  if (kind == Shooter::Kind::enemy) row = isVelocity ? enemy_long_shotBody : enemy_short_shotBody;
  return {row.categoryBits, row.maskBits};
}

}  // namespace

Shot::Shot(Field& field, int id, const Shooter& shooter, const ShotParam& entry, double meanFps)
    : field_(field), entry_(entry), isAlly_(shooter.kind != Shooter::Kind::enemy), shadowY_(shooter.shadowY) {
  const CollisionFilter filter = filterOf(shooter.kind, isVelocity());
  if (const std::optional<ShotImgParam>& look = entry.shotImgParam) {
    const Point start{entry.startX.value_or(shooter.x + entry.startRelativeX), entry.startY};
    const double radius = std::holds_alternative<ShotParticle>(*look) ? g::shotRadius : entry.shotRadius;
    body_ = field.physics.circle(field.bodyGrp, start, radius, filter, id);
    look_ = ShotLook(field.shotGrp, start, *look, !isAlly_, field.services.json);
    look_.setAlpha(0);
    if (std::holds_alternative<ShotImg>(*look)) look_.setTint(shooter.color);
  } else {
    const Point start{entry.startX.value_or(shooter.strikeX), entry.startY};
    body_ = field.physics.box(field.bodyGrp, start, {entry.w, entry.h}, filter, id);
  }
  body_.setEnabled(false);

  if (const auto* transition = std::get_if<ShotTransition>(&entry.moveType)) {
    slide(*transition, transition->time.value_or(shooter.execTime) * g::maxFps / meanFps);
  }
}

bool Shot::isNoRemoveShot() const {
  const auto* transition = std::get_if<ShotTransition>(&entry_.moveType);
  return transition && transition->isNoRemoveShot;
}

void Shot::slide(const ShotTransition& transition, double time) {
  body_.to({.x = body_.x() + transition.x,
            .y = body_.y() + transition.y,
            .time = time,
            .tag = tag::shotBody,
            .onComplete = [this] {
              if (!isNoRemoveShot()) spend();
            }});
}

bool Shot::refresh() {
  if (!hasAppeared_) appear();
  if (isActive_) checkBounds();
  if (!isActive_) return true;

  if (auto* velocity = std::get_if<ShotVelocity>(&entry_.moveType)) fly(*velocity);
  look_.setPosition(body_.position());
  shadow_.setX(body_.x());
  return false;
}

void Shot::appear() {
  hasAppeared_ = true;
  body_.setEnabled(true);
  if (!look_) return;
  look_.setAlpha(1);
  shadow_ = field_.shadowGrp.image(sheet::gen["shadow_4816"], {body_.x(), shadowY_}, {.size = shadowSize});
}

void Shot::checkBounds() {
  const Point at = body_.position();
  const Bounds air{-sideMargin, topEdge, field_.quest.gameWidth + sideMargin, g::groundY};
  if (!air.contains(at)) spend();
  if (at.y > g::groundY) field_.effects.explosion(EffectSize::s, at);
}

void Shot::fly(ShotVelocity& velocity) {
  if (field_.isRaining() && velocity.x > g::mHighestShotVelocityX_rain) velocity.x -= g::rainShotVelocitX;
  body_.moveBy({velocity.x, velocity.y});
  if (!velocity.gravity) return;

  // An enemy's look is mirrored, and so already points the other way.
  const double heading = std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi;
  look_.setRotation(heading + (isAlly_ ? 0 : 180));
  velocity.y += *velocity.gravity;
}

}  // namespace pelloran
