/*
 * Turns each scenery key into the fixed description of its picture, by a switch per kind of key.
 * The results are small values whose names point at string literals, so they can be copied and
 * kept freely.
 */
#include "defenseGameParam/sceneryParam.h"

#include <stdexcept>

#include "gen/catalog/g.h"

namespace pelloran {

MountainParam mountainParam(MountType type) {
  constexpr double middle = g::CW / 2, right = g::CW - 120;
  switch (type) {
    case MountType::mountain001: return {"mount_001_480100", {right, 30}, 0.4};
    case MountType::mountain003y: return {"mount_003y_480100", {right, 30}, 0.4};
    case MountType::mountain004r: return {"mount_004r_480100", {right, 30}, 0.4};
    case MountType::fullMoon: return {"fullMoon_7070", {middle, 20}, 0.2};
    // The one backdrop that moves by itself: its y goes from -14 to -6 in 2000 ms and back in
    // another 2000.
    case MountType::gyojin: return {"gyojin_240134", {right, -14}, 1, Sway{.time = 2000, .offset = {0, 8}}};
    case MountType::choco: return {"choco_568100", {middle, 40}, 1};
    case MountType::syogi: return {"syogi_568100", {middle, 40}, 1};
    case MountType::uniikura: return {"uniikura_568100", {middle, 30}, 0.4};
    case MountType::bungu: return {"bungu_568100", {middle, 20}, 1};
    case MountType::shima: return {"shima_56850", {middle, 74}, 1};
    case MountType::kareki: return {"kareki_568100", {middle, 26}, 1};
  }
  // Reached only by a value outside the enumerators. With no `default` above, a compiler can warn
  // when a new key has no case.
  throw std::out_of_range("unknown backdrop");
}

WoodFrontTransParam woodFrontTransParam(WoodFrontTrans type) {
  switch (type) {
    case WoodFrontTrans::yuge:
      // In 6000 ms it drifts 10 to the left and loses 0.2 of its alpha, then returns, so a full
      // round takes 12 seconds.
      return {"yuge_270101", {100, -10}, {.time = 6000, .offset = {-10, 0}, .alpha = -0.2}};
  }
  throw std::out_of_range("unknown horizon overlay");
}

std::string_view woodPath(Wood wood) {
  switch (wood) {
    case Wood::shinrin: return "shinrin_568128";
    case Wood::interior_001: return "interior_001_568128";
    case Wood::onsen_capibara: return "onsen_capibara_568128";
    case Wood::onsen_doko: return "onsen_doko_568128";
    case Wood::kareki: return "kareki_568128";
  }
  throw std::out_of_range("unknown horizon strip");
}

}  // namespace pelloran
