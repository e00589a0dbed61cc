// Anyone on the battlefield: a figure, an unseen hit body that holds its true position, a shadow and,
// unless it is a bomb or the practice fortress, hit points with a bar.
#pragma once

#include <optional>

#include "charaBoneParam/Bone.h"
#include "platform/physics/PhysicsWorld.h"
#include "script/HPBar.h"

namespace pelloran {

struct Field;

class FieldChara {
 public:
  FieldChara(const FieldChara&) = delete;
  FieldChara& operator=(const FieldChara&) = delete;

  int id() const { return id_; }
  const Group& view() const { return view_; }
  const Bone& bone() const { return bone_; }
  // Empty while it is being built, and once it is out of the fight.
  const Body& body() const { return body_; }

  // Rest in the deck restores fractions of a point.
  std::optional<double> HP() const { return HP_; }
  bool isDown() const { return HP_ && *HP_ <= 0; }
  // Its bar has run out as well, so the player has seen it fall.
  bool isDrained() const { return isDown() && bar_.isDrained(); }
  // Lowers its HP, if it has any, and shakes it.
  void hurt(int damage);

 protected:
  FieldChara(Field& field, int id, const Group& layer, Point at);
  ~FieldChara() = default;

  void addBar(const Group& parent, const HPBarParam& place, double HP, double maxHP);
  // Puts its hit body and its shadow where it stands.
  void addBody(const CharaTypeParam& param, g::filter::Row filter);

  Field& field_;
  const int id_;
  Owned<Group> view_;
  Bone bone_;
  Owned<Body> body_;
  Owned<Image> shadow_;

 private:
  std::optional<double> HP_;
  HPBar bar_;
};

}  // namespace pelloran
