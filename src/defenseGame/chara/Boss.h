// One of the two fortresses: the queen's on the left or the enemy's on the right. It only stands and
// takes hits, and blows up when its side has lost.
#pragma once

#include <string_view>

#include "defenseGame/chara/FieldChara.h"

namespace pelloran {

class Boss final : public FieldChara {
 public:
  // Its bar goes into `bars`, which does not scroll. Without `maxHP` nothing can hurt it.
  Boss(Field& field, const Group& bars, int id, std::string_view charaType, double x,
       std::optional<int> maxHP);

  bool isUndamaged() const { return HP() == maxHP_; }

  void win() const;
  // It sinks into the ground under a string of explosions.
  void lose();
  void stopBlast() const { blast_.cancel(); }

 private:
  const CharaTypeParam& param_;
  std::optional<int> maxHP_;
  Timer blast_;
};

}  // namespace pelloran
