/*
 * Builds the rigs, walks, swings and shots from which the character types are put together. The
 * functions return plain values, so calls can be nested and their results placed straight into a
 * `CharaType`; `partOf` is the exception, since it returns a reference for changing a finished
 * rig. Swings and strides reach their targets through part names, so a rig and its movements must
 * agree on them. Shots are made by copying one model shot per path and writing the path's values
 * over it. No state is kept between calls.
 */
#include "charaBoneParam/builders.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pelloran::cast {

// The group has no picture of its own. It takes `members` by value and moves them in, so a
// caller's vector is copied unless it is a temporary.
RigPart group(Part part, Point at, std::vector<RigPart> members, double rotation) {
  return {.part = part, .at = at, .rotation = rotation, .members = std::move(members)};
}

// The inner picture is unnamed and sits at the group's origin, so movements address `headGrp`, and
// `anchor` decides which point of the picture lies there.
RigPart headOf(std::string_view frame, Point at, Point anchor) {
  return group(headGrp, at, {{unnamed, frame, {}, anchor}});
}

// Takes and returns a copy, like the three after it, so they can be nested and the caller's part
// stays as it was.
RigPart hidden(RigPart part) {
  part.isHidden = true;
  return part;
}

RigPart mirrored(RigPart part) {
  part.isMirrored = true;
  return part;
}

RigPart thrown(RigPart part) {
  part.isAttackHide = true;
  return part;
}

RigPart alphaKept(RigPart part) {
  part.isAlphaKept = true;
  return part;
}

// The shield is appended because the last part lies in front; parts added after it would cover it.
CharaType shielded(CharaType type, std::string_view frame, Point at) {
  type.param.isShotInvalid = true;
  type.rig.push_back({unnamed, frame, at});
  return type;
}

// Searches the top level only, not the members of groups. The reference points into `type.rig`, so
// it must not be used after the rig is replaced or grows. A missing part throws, so a mistyped
// name shows up at once.
RigPart& partOf(CharaType& type, Part part) {
  const auto found = std::ranges::find(type.rig, part, &RigPart::part);
  if (found == type.rig.end()) throw std::logic_error("the rig has no such part");
  return *found;
}

// mArm comes last, in front of the body, and pArm first, behind it. The enemy version swaps the
// two because it faces the other way.
std::vector<RigPart> smallBiped(const Biped& pictures) {
  return {{pArm, pictures.arm, {6, -6}, top},       {pFoot, "foot_1001o_0910", {5, 2}, top},
          {mFoot, "foot_1001o_0910", {-4, 2}, top}, {_body, pictures.body, {0, -2}},
          headOf(pictures.head, pictures.headAt),   {mArm, pictures.arm, {-5, -6}, top}};
}

std::vector<RigPart> smallEnemyBiped(const Biped& pictures) {
  return {{mArm, pictures.arm, {-6, -6}, top},     {mFoot, "foot_1001r_0910", {-5, 2}, top},
          {pFoot, "foot_1001r_0910", {4, 2}, top}, {_body, pictures.body, {0, -2}},
          headOf(pictures.head, pictures.headAt),  {pArm, pictures.arm, {5, -6}, top}};
}

std::vector<RigPart> onFeet(std::string_view foot, Point mFootAt, Point pFootAt, std::string_view body,
                            Point bodyAt) {
  return {{mFoot, foot, mFootAt, top}, {pFoot, foot, pFootAt, top}, {_body, body, bodyAt}};
}

// With an angle of 10 about 5 it goes to 15, then to -5. A negative angle swaps the two ends,
// which puts a part in opposite phase.
Stride sway(Part part, double angle, double about) {
  return {part, {.rotation = about + angle}, {.rotation = about - angle}};
}

// The extra strides come first in the list, followed by the feet.
Walk stepping(double angle, double time, const std::vector<Stride>& also) {
  Walk walk{time, also};
  walk.strides.push_back(sway(mFoot, -angle));
  walk.strides.push_back(sway(pFoot, angle));
  return walk;
}

// With an angle of 20, mFoot starts at -20 while mArm starts at 20, and the other side does the
// reverse.
Walk limbSwing(double angle, double time, const std::vector<Stride>& also) {
  Walk walk = stepping(angle, time, also);
  walk.strides.push_back(sway(mArm, angle));
  walk.strides.push_back(sway(pArm, -angle));
  return walk;
}

// Without a standby value, x is left unset for that phase. The return is fixed at 0.
Swing lunge(double exec, std::optional<double> standby) {
  return {bone, {.x = standby}, {.x = exec}, {.x = 0}};
}

Swing turn(Part part, std::optional<double> standby, std::optional<double> exec, std::optional<double> back) {
  return {part, {.rotation = standby}, {.rotation = exec}, {.rotation = back}};
}

std::vector<PartPose> armsUp() {
  return {{mArm, {.x = 1, .rotation = 120}}, {pArm, {.x = -1, .rotation = -120}}};
}

Puff muzzleSmoke(Point at) { return {"particle/explosion_s.json", at}; }

namespace {

// One copy of `shot` is reused for every sweep. Height, path and delay are written each time, even
// an absent delay, so nothing leaks from one blow into the next. `facing` is 1 or -1 and only
// turns the sign of the reach.
std::vector<ShotParam> strikes(ShotParam shot, int facing, const std::vector<Sweep>& sweeps) {
  std::vector<ShotParam> shots;
  for (const Sweep& sweep : sweeps) {
    shot.startY = sweep.startY;
    shot.moveType = ShotTransition{.x = sweep.reach * facing, .time = sweep.time};
    shot.delay = sweep.delay;
    shots.push_back(shot);
  }
  return shots;
}

}  // namespace

std::vector<ShotParam> melee(const std::vector<Sweep>& sweeps, ParticleType particleType) {
  return strikes({.particleType = particleType}, 1, sweeps);
}

std::vector<ShotParam> enemyMelee(const ShotParam& shot, const std::vector<Sweep>& sweeps) {
  return strikes(shot, -1, sweeps);
}

// A flight's height, speed and delay replace those of `shot`, even when the delay is absent, so a
// delay set on `shot` is lost. Only `startRelativeX` and the look fall back to it.
std::vector<ShotParam> volley(const ShotParam& shot, const std::vector<Flight>& flights) {
  std::vector<ShotParam> shots;
  for (const Flight& flight : flights) {
    ShotParam& next = shots.emplace_back(shot);
    next.startY = flight.startY;
    next.moveType = flight.velocity;
    next.delay = flight.delay;
    next.startRelativeX = flight.startRelativeX.value_or(shot.startRelativeX);
    if (flight.shotImgParam) next.shotImgParam = flight.shotImgParam;
  }
  return shots;
}

// The first blast covers twice the default reach in twice the default time, so it moves at the
// same pace as an ordinary blow. `facing` is applied to that one only; the caller must give
// `second` with its direction already in it.
std::vector<ShotParam> blasts(ShotParam shot, int facing, const ShotTransition& second) {
  shot.w = 8;
  shot.h = 2 * g::charaBodySideS;
  shot.particleType = explosion;
  std::vector<ShotParam> shots(2, shot);
  shots[0].moveType = ShotTransition{2 * g::charaBodySideS * facing, 0, 2 * g::shotTransitionTime};
  shots[1].moveType = second;
  return shots;
}

// The plover always heads the list, so with no items it is the only possible drop.
DropParam ploverOr(int prob, const std::vector<std::string_view>& items) {
  DropParam drop{{"gachaItem"}, prob};
  drop.itemType.insert(drop.itemType.end(), items.begin(), items.end());
  return drop;
}

}  // namespace pelloran::cast
