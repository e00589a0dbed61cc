// The fighters without HP, which burst on the first foe they touch.
#include "charaBoneParam/builders.h"

namespace pelloran::cast {
namespace {

std::vector<ShotParam> groundBlasts() { return blasts({.startY = low}, 1, {48, -16, 400}); }
std::vector<ShotParam> skyBlasts() { return blasts({.startY = middle}, 1, {48, 16, 400}); }

// Neither `attackType` nor `maxHP` is set for the types here, and without an `attackType`
// `Attack::fire` returns before it shoots.
CharaType zb_hijo() {
  return {
      .param = {.charaType = "zb_hijo", .body = {S, M}, .bone = {0, 2}, .shadow = {30, 10},
                .deckChara = {0, -16}, .shotParam = blasts({.startY = low}, 1, {72, 0, 600})},
      .sprite = SpriteRig{.frames = "hijo_00?_4550", .walk = {1, 2, 3}, .walkTime = 200},
  };
}

// A single picture without strides, so it glides. Figure and shadow share an x of -8, which keeps
// one above the other.
CharaType zb_konbi() {
  return {
      .param = {.charaType = "zb_konbi", .positionType = sky, .body = {S, S}, .bone = {-8, 0},
                .shadow = {30, 10, -8}, .deckChara = {0, -20}, .shotParam = skyBlasts()},
      .rig = {{_body, "konbi_3920"}},
      .skyBob = SkyBob{},
  };
}

// The dust has to be tied to the walk by name, since a `Puff` left to its default waits for the
// exec phase.
CharaType zb_kyosha() {
  return {
      .param = {.charaType = "zb_kyosha", .body = {S, S}, .bone = {0, 2}, .shadow = {24, 8},
                .deckChara = {0, -4}, .shotParam = groundBlasts()},
      .sprite = SpriteRig{.frames = "kyosha_00?_3325", .walk = {1, 2}, .walkTime = 200},
      .puff = Puff{"particle/sunabokori.json", {-16.5, 7.5}, Puff::When::walk},
  };
}

// The walk starts with frame 1, so `stop` must name frame 2 for it to stand on.
CharaType zb_syoyubuta() {
  return {
      .param = {.charaType = "zb_syoyubuta", .body = {S, S}, .bone = {-8, 0}, .shadow = {36, 12, -12},
                .deckChara = {4, -6}, .shotParam = groundBlasts()},
      .sprite = SpriteRig{.frames = "syoyubuta_00?_4727", .walk = {1, 2, 3}, .walkTime = 400,
                          .stills = {.stop = 2}},
  };
}

CharaType zb_syoyutai() {
  return {
      .param = {.charaType = "zb_syoyutai", .positionType = sky, .body = {S, S}, .bone = {-8, 0},
                .shadow = {30, 10, -8}, .deckChara = {0, -20}, .shotParam = skyBlasts()},
      .sprite = SpriteRig{.frames = "syoyutai_00?_4725", .walk = {1, 2, 3}, .walkTime = 400,
                          .stills = {.stop = 2}},
      .skyBob = SkyBob{},
  };
}

}  // namespace

// The functions above are private to this file, so a new bomb reaches the rest of the program only
// through this list.
Family bombs() { return {zb_hijo(), zb_konbi(), zb_kyosha(), zb_syoyubuta(), zb_syoyutai()}; }

}  // namespace pelloran::cast
