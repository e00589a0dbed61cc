/*
 * Animates a character's figure by tweening the parts of its skeleton. Walk, attack, hop and
 * defeat share one track of tweens, and each begins by way of `stop`, which clears that track and
 * restores the rest pose; hovering, shaking and timers are held apart and outlast it. Endless
 * motions are chains in which a finished leg starts the next. Callbacks capture a copy of the
 * `Bone`, and all copies share one `Life`, so they act on the same figure. An attack is scheduled
 * whole at the start, and `reach` makes the changes due at each moment.
 */
#include "charaBoneParam/Bone.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "charaBoneParam/Skeleton.h"
#include "defenseGameParam/ShotLook.h"
#include "gen/catalog/Color.h"
#include "imageSheet/sheets.h"
#include "platform/particle/ParticleSettings.h"

namespace pelloran {
namespace {

constexpr double hoverHeight = 2;
constexpr double fluctuateTime = 160;
constexpr double hopHeight = 20;
constexpr int quickestHop = 200;
constexpr int slowestHop = 300;
constexpr double quakeTime = 120;
constexpr int quakeRuns = 3;

// Tweens or timers that pause and end together.
template <class Handle>
class Track {
 public:
  // Handles that test false are dropped first. Endless motions add a tween for every leg, and the
  // list would otherwise grow for as long as they run.
  void add(Handle handle) {
    std::erase_if(handles_, [](const Handle& old) { return !old; });
    handles_.push_back(std::move(handle));
  }
  void pause() const { std::ranges::for_each(handles_, &Handle::pause); }
  void resume() const { std::ranges::for_each(handles_, &Handle::resume); }
  // The list is emptied before anything is cancelled, so a callback run by a cancellation can add
  // to the track without disturbing the loop.
  void cancel() { std::ranges::for_each(std::exchange(handles_, {}), &Handle::cancel); }

 private:
  std::vector<Handle> handles_;
};

// A fortress is clipped to its body, so that it can sink out of sight.
Group makeRoot(const Group& parent, const CharaTypeParam& param, Point at) {
  return param.isFortress() ? parent.container(at, {param.bodyW(), param.bodyH()}) : parent.group(at);
}

// A type without a second pattern falls back on its ordinary attack.
const std::vector<Swing>& swingsOf(const CharaType& type, AttackPattern pattern) {
  return pattern == AttackPattern::second && type.param.is2patternAttack() ? type.secondAttack : type.attack;
}

// The tween, held back until that phase begins.
TweenParam inPhase(TweenParam tween, Moment phase, const AttackTime& time) {
  // With a standby of 100 and an exec of 50, exec tweens wait 100 and back tweens 150. Standby
  // tweens start at once and keep their own easing.
  if (phase == Moment::standby) return tween;
  tween.delay = phase == Moment::exec ? time.standby : time.standby + time.exec;
  tween.easing = Easing::outExpo;
  return tween;
}

}  // namespace

struct Bone::Life {
  Life(const Group& root, const CharaType& type) : type(type), skeleton(root, type) {}

  // Only referred to, so the type must outlive every copy of the bone.
  const CharaType& type;
  Skeleton skeleton;
  Emitter puff;
  Track<Tween> action;  // the walk, attack or hop: what `stop` ends
  Tween hovering, shake;
  Track<Timer> timers;
  // Kept across stops, so that a walk goes on with the foot that is due.
  bool isOutward = false;
  // Used by both `hover` and `fluctuate`, each of which flips it at the start of a leg.
  bool isMoveOutward = false;
  // Set only when `pause` halted a sprite that was playing, so that `resume` leaves a still one
  // still.
  bool isSpritePaused = false;
};

// The `Group` base has to be complete before `Life` is made, because the skeleton is built inside
// it.
Bone::Bone(const Group& parent, const CharaType& type, std::optional<Point> at)
    : Group(makeRoot(parent, type.param, at.value_or(type.param.bone))),
      life_(std::make_shared<Life>(*this, type)) {
  setColor(type.param.color);
}

const CharaType& Bone::type() const { return life_->type; }

Node Bone::part(Part part) const { return life_->skeleton[part]; }

Image Bone::wear(std::string_view itemType) const {
  const Node headGrp = part(Part::headGrp);
  const Group figure = part(Part::lift).asGroup();
  const Group holder = headGrp ? headGrp.asGroup() : figure;
  const Image picture = holder.image(sheet::item[std::string(itemType) + "_4848"],
                                     type().param.equipmentItemPosition, {.anchor = Anchor::bottom});
  if (headGrp) return picture;
  // Without a head group the picture goes right after the body among the children, so a body at
  // index 2 puts it at 3. If the body is not found there, it stays where `image` put it.
  if (const auto body = figure.indexOf(part(type().sprite ? Part::spriteBody : Part::_body))) {
    figure.insert(*body + 1, picture);
  }
  return picture;
}

void Bone::setColor(Rgb color) const { life_->skeleton.tint(color); }

void Bone::setAction(Json& json) const {
  if (const auto& puff = type().puff) {
    ParticleSettings settings = loadShotParticle(json, {puff->path, softParticle});
    settings.absolutePosition = false;
    life_->puff = emitter(settings, puff->at);
    // Held back here: `startWalk` or `reach` starts it, according to the type's `when`.
    life_->puff.stop();
  }
  // The check keeps a second call from starting another hover chain beside the first.
  if (type().skyBob && !life_->hovering) hover();
}

// Each leg goes to the opposite side, 2 above or 2 below, and starts the next on completion. The
// tween is kept out of `action`, which is why `stop` leaves a flyer hovering.
void Bone::hover() const {
  const SkyBob& bob = *type().skyBob;
  life_->isMoveOutward = !life_->isMoveOutward;
  const Pose pose{.y = life_->isMoveOutward ? -hoverHeight : hoverHeight};
  TweenParam leg = life_->skeleton.towards(bob.part, pose, bob.time);
  leg.onComplete = [*this] { hover(); };
  life_->hovering = part(bob.part).to(std::move(leg));
}

void Bone::setDefaultBonePos() const {
  life_->skeleton.rest();
  if (life_->puff) life_->puff.stop();
}

void Bone::stop() const {
  // Cancelled before the pose is restored, as a running tween would move its part away again.
  life_->action.cancel();
  setDefaultBonePos();
}

void Bone::walk() const { startWalk(false); }

void Bone::startWalk(bool isReverse) const {
  stop();
  const Skeleton& skeleton = life_->skeleton;
  if (isReverse && part(Part::reverseBody)) skeleton.swap(Part::_body, Part::reverseBody);
  if (const auto& sprite = type().sprite) {
    // A type with a still for its back shows that in place of the walk clip; the others play the
    // clip even when reversed.
    if (isReverse && sprite->stills.walk_reverse) {
      skeleton.showFrame(*sprite->stills.walk_reverse);
    } else {
      skeleton.play(sprite->walk, sprite->walkTime, forEver);
    }
  }
  if (life_->puff && type().puff->when == Puff::When::walk) life_->puff.start();
  if (!type().walk.strides.empty()) stride();
  if (type().walk.fluctuate) fluctuate();
}

void Bone::stride() const {
  const Walk& walk = type().walk;
  life_->isOutward = !life_->isOutward;
  for (const Stride& limb : walk.strides) {
    const Node node = part(limb.part);
    // A rolling limb adds its turn to the present angle, so one at 90 with a turn of 45 goes on to
    // 135 instead of swinging back.
    TweenParam half =
        life_->skeleton.towards(limb.part, life_->isOutward ? limb.outward : limb.inward, walk.time);
    if (limb.isRolling) half.rotation = node.rotation() + half.rotation.value_or(0);
    // The limbs share one duration, so only the last carries the callback. On every limb it would
    // start several chains at once.
    if (&limb == &walk.strides.back()) half.onComplete = [*this] { stride(); };
    life_->action.add(node.to(std::move(half)));
  }
}

// Alternates between the type's height and rest: a `fluctuate` of 3 moves the figure to -3, then
// to 0, at 160 ms a leg.
void Bone::fluctuate() const {
  life_->isMoveOutward = !life_->isMoveOutward;
  const Pose pose{.y = life_->isMoveOutward ? -*type().walk.fluctuate : 0};
  TweenParam leg = life_->skeleton.towards(Part::bone, pose, fluctuateTime);
  leg.onComplete = [*this] { fluctuate(); };
  life_->action.add(to(std::move(leg)));
}

void Bone::attack(const AttackTime& own, double stretch, AttackPattern pattern,
                  const std::function<void(Moment)>& onMoment) const {
  stop();
  const AttackTime time = own * stretch;
  const Skeleton& skeleton = life_->skeleton;
  // The tweens of all three phases are made now, the later ones with a delay, so a single `stop`
  // ends the whole attack.
  for (const Swing& swing : swingsOf(type(), pattern)) {
    const auto move = [&](const Pose& pose, Moment phase, double length) {
      life_->action.add(
          part(swing.part).to(inPhase(skeleton.towards(swing.part, pose, length), phase, time)));
    };
    move(swing.standby, Moment::standby, time.standby);
    move(swing.exec, Moment::exec, time.exec);
    move(swing.back, Moment::back, time.back);
  }

  // Captures by value, because the reports run long after `attack` has returned.
  const auto at = [*this, own, time, pattern, onMoment](Moment moment) {
    return [=, *this] {
      reach(moment, own, time, pattern);
      if (onMoment) onMoment(moment);
    };
  };
  // Made last, so that every part has arrived by the time a moment is reported.
  life_->action.add(to(inPhase({.time = time.exec, .onStart = at(Moment::exec)}, Moment::exec, time)));
  // The two tweens on the figure itself have no target values. They serve as clocks within
  // `action`, so pausing or stopping the attack holds back or drops its reports too.
  life_->action.add(
      to(inPhase({.time = time.back, .onStart = at(Moment::back), .onComplete = at(Moment::finish)},
                 Moment::back, time)));
  // Standby is reported before `attack` returns, so `onMoment` must be ready to run during the
  // call.
  at(Moment::standby)();
}

void Bone::reach(Moment moment, const AttackTime& own, const AttackTime& time, AttackPattern pattern) const {
  const Skeleton& skeleton = life_->skeleton;
  for (const Swing& swing : swingsOf(type(), pattern)) {
    if (!swing.swap) continue;
    if (swing.swap->from == moment) skeleton.swap(swing.part, swing.swap->standIn);
    if (swing.swap->until == moment) skeleton.swap(swing.swap->standIn, swing.part);
  }
  // Standby and finish leave the thrown state as it is.
  if (moment == Moment::exec || moment == Moment::back) skeleton.setThrown(moment == Moment::exec);
  if (moment == Moment::exec && life_->puff && type().puff->when == Puff::When::exec) life_->puff.start();

  const auto& sprite = type().sprite;
  if (!sprite) return;
  // A fighter's clips keep their own pace and then hold their last frame; an enemy's fill their phases.
  const AttackTime& clipTime = type().param.type == CharaSide::ally ? own : time;
  const auto play = [&](const Clip& clip, double length) {
    // The length is that of all loops together: 300 ms with 3 loops gives 100 ms a loop. An empty
    // clip leaves the present picture.
    if (!clip.frames.empty()) skeleton.play(clip.frames, length / clip.loops, clip.loops);
  };
  if (moment == Moment::standby) play(sprite->attack_standby, clipTime.standby);
  if (moment == Moment::exec) play(sprite->attack_exec, clipTime.exec);
  if (moment == Moment::back) play(sprite->attack_back, clipTime.back);
}

void Bone::win(Random& random) const {
  stop();
  if (type().param.isFortress()) return;
  for (const PartPose& pose : type().win) life_->skeleton.strike(pose);
  if (type().sprite && type().sprite->stills.win) life_->skeleton.showFrame(*type().sprite->stills.win);
  // The duration is drawn once, and `hop` hands it on from leg to leg.
  hop(random.between(quickestHop, slowestHop), hopHeight);
}

void Bone::hop(double time, double height) const {
  TweenParam leg = life_->skeleton.towards(Part::lift, {.y = -height}, time);
  // Subtracting from the full height alternates the legs: 20 up, then 20 - 20 = 0, then 20 again.
  leg.onComplete = [*this, time, height] { hop(time, hopHeight - height); };
  life_->action.add(part(Part::lift).to(std::move(leg)));
}

void Bone::quake() const {
  if (life_->shake) return;
  // Taken from the skeleton rather than the present x, so repeated shakes cannot shift the figure
  // little by little.
  const double restX = life_->skeleton.restPosition(Part::bone).x;
  // Runs on cancellation as well as completion, so a shake cut short still gives back the place
  // and the colour. The colour is the type's own, which replaces any set by `setColor`.
  const Callback settle = [*this, restX] {
    setX(restX);
    setColor(type().param.color);
  };
  setColor(Color::red);
  setX(restX);
  life_->shake = to({.x = restX - type().param.facing() * g::quakeMoveX,
                     .time = quakeTime,
                     .iterations = quakeRuns,
                     .onComplete = settle,
                     .onCancel = settle});
}

void Bone::walk_reverse() const {
  cancelTimers();
  // Must come before the mirroring below: ending a shake sets x to its rest value, which would
  // undo the negated one.
  life_->shake.cancel();
  startWalk(true);
  setXScale(-1);
  // The offset is mirrored along with the picture, so a figure at 6 moves to -6.
  setX(-x());
}

void Bone::lose(const Node& shadow, double targetX, double speed, Callback onGone) const {
  // Comes first because it clears `action`, which would take the tweens added below with it.
  walk_reverse();
  const Group chara = parent();
  // The distance is signed by the facing: from 300 to 100 when facing 1, at 0.1 a ms, takes 2000
  // ms. A character already past the target gets 0 rather than a negative time.
  const double time = std::max(0.0, (chara.x() - targetX) * type().param.facing()) / speed;
  const double shadowX = type().param.shadow.x;
  // The shadow starts and ends at the same offset from the character and takes the same time, so
  // the two stay together.
  shadow.setX(chara.x() - shadowX);
  life_->action.add(shadow.to({.x = targetX - shadowX, .time = time}));
  life_->action.add(
      chara.to({.x = targetX, .time = time, .onComplete = [chara, shadow, onGone = std::move(onGone)] {
                  shadow.remove();
                  chara.remove();
                  if (onGone) onGone();
                }}));
}

void Bone::sink(Callback onGone) const {
  stop();
  // The root clips a fortress to its body's height, so lowering the body by that height hides it
  // completely.
  TweenParam fall =
      life_->skeleton.towards(Part::_body, {.y = type().param.bodyH()}, g::loseBossBombTransitionTime);
  fall.onComplete = [*this, onGone = std::move(onGone)] {
    remove();
    if (onGone) onGone();
  };
  life_->action.add(part(Part::_body).to(std::move(fall)));
}

// Kept out of `action`, so `stop` lets the callback still come; `walk_reverse` and `cancel` drop
// it.
void Bone::later(double delay, Callback callback) const {
  life_->timers.add(after(delay, std::move(callback)));
}

void Bone::cancelTimers() const { life_->timers.cancel(); }

void Bone::pause() const {
  life_->action.pause();
  life_->hovering.pause();
  life_->shake.pause();
  life_->timers.pause();
  const Sprite& sprite = life_->skeleton.sprite();
  if (sprite && sprite.isPlaying()) {
    life_->isSpritePaused = true;
    sprite.pause();
  }
}

void Bone::resume() const {
  life_->action.resume();
  life_->hovering.resume();
  life_->shake.resume();
  life_->timers.resume();
  // The flag is cleared as it is read, so a second `resume` does not start the sprite again.
  if (std::exchange(life_->isSpritePaused, false)) life_->skeleton.sprite().play();
}

void Bone::cancel() const {
  life_->action.cancel();
  life_->hovering.cancel();
  // This also runs the shake's `settle`, so the figure is not left red.
  life_->shake.cancel();
  cancelTimers();
  if (const Sprite& sprite = life_->skeleton.sprite()) sprite.pause();
}

}  // namespace pelloran
