// A character's figure, assembled from its type's rig and animated by its type's motions.
//
//   Bone bone(chara, getCharaType("kappamaki"));
//   bone.setAction(json);
//   bone.walk();
//
// Like any node it is a handle: copies name the same figure, and removing it, or a group above it, ends
// all its motions and timers. Coming to rest puts it back at its place, so move its parent, not the bone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "charaBoneParam/CharaTypeParam.h"
#include "platform/display/Group.h"

namespace pelloran {

class Json;
class Random;
struct CharaType;
enum class Moment;
enum class Part;

class Bone : public Group {
 public:
  Bone() = default;
  // Still and in its rest pose, at its type's `bone` point within `parent` unless given another.
  Bone(const Group& parent, const CharaType& type, std::optional<Point> at = {});

  const CharaType& type() const;
  // Empty when the rig has no such part.
  Node part(Part part) const;
  // Puts an item on its head. The picture takes none of the figure's tints.
  Image wear(std::string_view itemType) const;
  // Tints every picture until the next shake ends.
  void setColor(Rgb color) const;

  // Brings it to life: a flyer starts to hover, and one that raises smoke or dust gets its emitter.
  void setAction(Json& json) const;
  // Ends its walk, attack or hop in the rest pose. Hovering, a shake and waiting timers go on.
  void stop() const;
  // On the spot, without end.
  void walk() const;
  // Plays the three phases and reports each Moment, unless it is stopped first. `Attack` adds the shots.
  // `time` is the character's own; each phase lasts `stretch` times as long, but a fighter's sprite plays
  // its clips in the character's own times.
  void attack(const AttackTime& time, double stretch, AttackPattern pattern,
              const std::function<void(Moment)>& onMoment = {}) const;
  // Strikes its victory pose and hops without end, a flyer still hovering. A fortress only stands.
  void win(Random& random) const;
  // Flashes red and shudders away from the foe. Does nothing while it is already shaking.
  void quake() const;

  // Turns about and walks on the spot, showing its back if it has one. Waiting timers are dropped.
  void walk_reverse() const;
  // Turns about and takes its parent, the character, to `targetX` at `speed` units a ms, with the shadow
  // beneath it. There both are removed and `onGone` runs.
  void lose(const Node& shadow, double targetX, double speed = g::evacuateSpeed, Callback onGone = {}) const;
  // A fortress's defeat: it sinks into the ground and is removed, and then `onGone` runs.
  void sink(Callback onGone = {}) const;

  // A timer that pauses and ends with the figure's motions.
  void later(double delay, Callback callback) const;
  void cancelTimers() const;

  // These reach all that the figure has started: tweens, timers and its sprite.
  void pause() const;
  void resume() const;
  void cancel() const;

 private:
  struct Life;

  void setDefaultBonePos() const;
  void startWalk(bool isReverse) const;
  void stride() const;
  void fluctuate() const;
  void hover() const;
  void hop(double time, double height) const;
  void reach(Moment moment, const AttackTime& own, const AttackTime& time, AttackPattern pattern) const;

  std::shared_ptr<Life> life_;
};

}  // namespace pelloran
