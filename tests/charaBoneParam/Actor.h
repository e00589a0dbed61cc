// A character on an empty stage, with a stand-in for the battle that notes what its attacks do.
#pragma once

#include <vector>

#include "charaBoneParam/CharaType.h"
#include "charaBoneParam/action/Attack.h"
#include "charaBoneParam/cast.h"
#include "gen/catalog/Json.h"
#include "support/Sandbox.h"

namespace pelloran {

struct Actor : Attacker {
  struct Fired {
    ShotParam shot;
    double time;  // since the actor was made
  };

  static constexpr Point home{300, 148};

  Actor(Sandbox& sandbox, std::string_view charaType)
      : chara(sandbox.root().group(home)),
        shadow(sandbox.root().group(home)),
        bone(chara, getCharaType(charaType)),
        age(sandbox.stage().clock()) {
    Json json(sandbox.platform().files);
    bone.setAction(json);
    isStop = true;
  }

  const CharaTypeParam& param() const override { return bone.type().param; }
  void fire(const ShotParam& shot, double /*meanFps*/) override { fired.push_back({shot, age.elapsed()}); }
  void play(QuestSound sound) override { sounds.push_back(sound); }
  bool isWayFree() const override { return !isBlocked; }
  bool isRunning() const override { return !isToldToStop; }

  Owned<Group> chara, shadow;
  Bone bone;
  Stopwatch age;
  bool isBlocked = false;
  bool isToldToStop = false;
  std::vector<Fired> fired;
  std::vector<QuestSound> sounds;
};

// All that can be seen of a figure's pose, for comparing one moment with another.
inline std::vector<double> poseOf(const Node& node) {
  std::vector<double> pose{node.x(), node.y(), node.rotation(), node.xScale(), node.yScale(), node.alpha()};
  if (const Group group = node.asGroup()) {
    for (const Node& child : group.children()) {
      for (const double value : poseOf(child)) pose.push_back(value);
    }
  }
  return pose;
}

}  // namespace pelloran
