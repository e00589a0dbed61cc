// What a figure is made of: still pictures that turn about their joints, or one animated sprite.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/Node.h"

namespace pelloran {

// Of a pair of limbs, `m` rests on the left and `p` on the right. A `nashi` picture is its namesake
// after the throw, with the lid, the nuts or the carrots gone.
enum class Part {
  unnamed,  // drawn, and never moved by itself
  bone,     // the whole figure
  lift,     // what the victory hop raises: within a flyer's hovering, else the whole figure
  spriteBody,
  _body,
  _body_nashi,
  reverseBody,  // takes the place of `_body` once the figure has turned back
  head,
  head_nashi,
  headGrp,  // carries the worn item
  mArm,
  pArm,
  mArmGrp,
  pArmGrp,
  mArm_attack,
  mArm_yubi,
  pArm_yubi,
  mFoot,
  pFoot,
  foot1,
  foot2,
  foot3,
  foot4,
  weapon,
  tail,
  hane,
  eda,
  eda_nashi,
  floatAme,
  hokosha,
};

// A picture, or a group of them, in its rest pose.
struct RigPart {
  Part part = Part::unnamed;
  std::string_view frame;  // of whichever figure sheet has it; a group has none
  Point at;
  Point anchor = Anchor::centre;
  double rotation = 0;
  double scale = 1;
  std::optional<Extent> size;  // absent: the frame's own
  bool isMirrored = false;
  bool isHidden = false;
  bool isAttackHide = false;     // it is what flies, so it is gone during the exec phase
  bool isAlphaKept = false;      // the rest pose leaves it shown or hidden as it is
  std::vector<RigPart> members;  // of a group, back to front
};

// Numbered frames, played `loops` times within one phase of an attack.
struct Clip {
  std::vector<int> frames;
  int loops = 1;
};

// The numbers of the frames that a sprite holds still.
struct Stills {
  std::optional<int> stop;          // absent: the first frame of the walk
  std::optional<int> win;           // absent: as `stop`
  std::optional<int> walk_reverse;  // absent: it walks off as it walked on
};

struct SpriteRig {
  std::string_view frames;  // their name, with a ? for the digit that tells them apart
  std::vector<int> walk;    // back and forth, without end
  double walkTime = 0;      // ms for one pass
  Clip attack_standby, attack_exec, attack_back;
  Stills stills;
};

}  // namespace pelloran
