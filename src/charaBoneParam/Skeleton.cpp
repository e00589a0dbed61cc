/*
 * Looks up pictures by name, hangs them in nested groups and moves those nodes between poses. The
 * constructor fills `joints_`, where each node is paired with the `RigPart` that describes its
 * rest. The other methods reach a node through its part and measure offsets from that rest, so a
 * pose does not depend on where the part happens to be.
 */
#include "charaBoneParam/Skeleton.h"

#include <algorithm>
#include <string>

#include "imageSheet/sheets.h"

namespace pelloran {

Frame figureFrame(std::string_view name) {
  for (const ImageSheet* candidate : {&sheet::charaPart, &sheet::ally, &sheet::enemy, &sheet::allySprite,
                                      &sheet::enemySprite, &sheet::weapon, &sheet::queen_satan}) {
    // The first sheet that has the name wins, so the order of the sheets settles a name found on
    // two of them.
    if (const Frame frame = (*candidate)[name]) return frame;
  }
  return {};
}

Frame figureFrame(const SpriteRig& sprite, int number) {
  std::string name(sprite.frames);
  // There is room for one digit, so numbers run from 0 to 9: `hijo_00?_4550` with 2 becomes
  // `hijo_002_4550`.
  std::ranges::replace(name, '?', static_cast<char>('0' + number));
  return figureFrame(name);
}

Skeleton::Skeleton(const Group& root, const CharaType& type)
    : type_(type), root_(root), lift_(type.param.isSky() ? root.group() : root), home_(root.position()) {
  if (type.sprite) sprite_ = lift_.sprite({.frames = {figureFrame(*type.sprite, type.sprite->walk.front())}});
  build(lift_, type.rig);
  // `rest` passes over the parts marked `isAlphaKept`, so their first alpha has to be set here.
  for (const auto& [part, node] : joints_) node.setAlpha(part->isHidden ? 0 : 1);
  rest();
}

void Skeleton::build(const Group& parent, const std::vector<RigPart>& parts) {
  for (const RigPart& part : parts) {
    if (part.members.empty()) {
      const Look look{.size = part.size, .anchor = part.anchor};
      // The joint points into the type's own rig, so the type must outlive the skeleton and its
      // vectors must not change.
      joints_.push_back({&part, parent.image(figureFrame(part.frame), part.at, look)});
    } else {
      const Group group = parent.group(part.at);
      joints_.push_back({&part, group});
      build(group, part.members);
    }
  }
}

const Skeleton::Joint* Skeleton::find(Part part) const {
  const auto joint = std::ranges::find(joints_, part, [](const Joint& j) { return j.rest->part; });
  return joint == joints_.end() ? nullptr : &*joint;
}

Node Skeleton::operator[](Part part) const {
  if (part == Part::bone) return root_;
  if (part == Part::lift) return lift_;
  if (part == Part::spriteBody) return sprite_;
  const Joint* joint = find(part);
  return joint ? joint->node : Node{};
}

Point Skeleton::restPosition(Part part) const {
  // On the ground the lift is the root itself and rests at home. A flyer's lift is a group without
  // a joint and falls through to zero, its place within the root.
  if (part == Part::bone || (part == Part::lift && !type_.param.isSky())) return home_;
  const Joint* joint = find(part);
  return joint ? joint->rest->at : Point{};
}

// The iterations share the time: 1200 ms over 8 of them gives tweens of 150 ms.
TweenParam Skeleton::towards(Part part, const Pose& pose, double time) const {
  TweenParam tween{.scale = pose.scale,
                   .xScale = pose.xScale,
                   .yScale = pose.yScale,
                   .rotation = pose.rotation,
                   .time = time / pose.iterations,
                   .iterations = pose.iterations};
  const Point rest = restPosition(part);
  if (pose.x) tween.x = rest.x + *pose.x;
  if (pose.y) tween.y = rest.y + *pose.y;
  return tween;
}

void Skeleton::rest() const {
  root_.setPosition(home_);
  root_.setRotation(0);
  lift_.setPosition(restPosition(Part::lift));
  for (const auto& [part, node] : joints_) {
    node.setPosition(part->at);
    node.setRotation(part->rotation);
    node.setScale(part->isMirrored ? -part->scale : part->scale, part->scale);
    if (!part->isAlphaKept) node.setAlpha(part->isHidden ? 0 : 1);
  }
  if (type_.sprite) showFrame(type_.sprite->stills.stop.value_or(type_.sprite->walk.front()));
}

// Sets the pose at once, without a tween. An absent `x` or `y` counts as 0 here and puts the part
// back at its rest, while `towards` leaves that axis alone.
void Skeleton::strike(const PartPose& pose) const {
  const Node node = (*this)[pose.part];
  node.setPosition(restPosition(pose.part) + Point{pose.pose.x.value_or(0), pose.pose.y.value_or(0)});
  if (pose.pose.rotation) node.setRotation(*pose.pose.rotation);
  if (pose.pose.xScale) node.setXScale(*pose.pose.xScale);
}

void Skeleton::tint(Rgb color) const {
  if (sprite_) sprite_.setTint(color);
  for (const auto& [part, node] : joints_) {
    // Groups are skipped, since their members have joints of their own.
    if (part->members.empty()) node.setTint(color);
  }
}

void Skeleton::setThrown(bool isThrown) const {
  for (const auto& [part, node] : joints_) {
    if (part->isAttackHide) node.setAlpha(isThrown ? 0 : 1);
  }
}

void Skeleton::swap(std::optional<Part> hidden, std::optional<Part> shown) const {
  if (hidden) (*this)[*hidden].setAlpha(0);
  if (shown) (*this)[*shown].setAlpha(1);
}

void Skeleton::showFrame(int number) const {
  if (sprite_) sprite_.setSequence({.frames = {figureFrame(*type_.sprite, number)}});
}

void Skeleton::play(std::span<const int> numbers, double time, int loopCount) const {
  if (!sprite_) return;
  // Only an endless clip bounces: a walk of 1, 2, 3 goes back through 2, while a finite clip
  // starts again from its first frame.
  Sequence sequence{.time = time, .loopCount = loopCount, .bounce = loopCount == forEver};
  for (const int number : numbers) sequence.frames.push_back(figureFrame(*type_.sprite, number));
  sprite_.play(sequence);
}

}  // namespace pelloran
