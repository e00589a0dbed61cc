// The rig builder: turns a type's rig into nodes, and knows the pose in which each of them rests.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "charaBoneParam/CharaType.h"
#include "platform/display/Group.h"

namespace pelloran {

// Empty when no figure sheet has it.
Frame figureFrame(std::string_view name);
Frame figureFrame(const SpriteRig& sprite, int number);

class Skeleton {
 public:
  // Fills `root`, whose present position becomes its rest position. A flyer's pictures are held by a lift
  // within it, so that it can hop while it hovers.
  Skeleton(const Group& root, const CharaType& type);

  // Empty when the rig has no such part.
  Node operator[](Part part) const;
  Point restPosition(Part part) const;
  // The targets of a tween that takes a part to that pose in `time` ms.
  TweenParam towards(Part part, const Pose& pose, double time) const;

  void rest() const;
  void strike(const PartPose& pose) const;
  void tint(Rgb color) const;
  // Hides or shows the parts that fly off in an attack.
  void setThrown(bool isThrown) const;
  // Puts `shown` in the place of `hidden`.
  void swap(std::optional<Part> hidden, std::optional<Part> shown) const;

  // These do nothing for a rig without a sprite.
  void showFrame(int number) const;
  void play(std::span<const int> numbers, double time, int loopCount) const;
  const Sprite& sprite() const { return sprite_; }

 private:
  struct Joint {
    const RigPart* rest;
    Node node;
  };

  void build(const Group& parent, const std::vector<RigPart>& parts);
  const Joint* find(Part part) const;

  const CharaType& type_;
  Group root_, lift_;
  Point home_;
  Sprite sprite_;
  std::vector<Joint> joints_;
};

}  // namespace pelloran
