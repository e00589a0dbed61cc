// Small display tools that no screen uses at present.
#pragma once

#include <string_view>

#include "gen/catalog/g.h"
#include "platform/display/Group.h"
#include "platform/scene/Transition.h"

namespace pelloran {

// The old scene leaves upwards, and the new one comes down from above.
inline constexpr Transition slideUpDown{.time = g::sceneEffectTime,
                                        .leaveTo = {.at = {0, -g::CH}},
                                        .enterFrom = {.at = {0, -g::CH}},
                                        .easing = Easing::outExpo};

// A colour with a pattern over it, reaching well beyond the screen.
struct Texture {
  struct Param {
    std::string_view img;  // a name in gen/Texture
    Rgb baseColor;
    Wrap wrapX = Wrap::repeat;
    Wrap wrapY = Wrap::repeat;
    int num = 1;  // tiles along the longer side
  };

  Texture(const Group& parent, const Param& param);

  Group view;
  Shape base, pattern;
};

enum class Axis { x, y };

// Mirrors a picture within the area that it covers. `anchor` is the one it was given.
void flip(const Node& picture, Axis axis, Point anchor = Anchor::centre);

// The pictures that go with a drawn number: the colons of a time, a row of lives, a changing mark.
class ImaberCompanions {
 public:
  struct Place {
    Point at;  // the top right
    Extent size;
  };

  explicit ImaberCompanions(Group view) : view_(std::move(view)) {}

  void setColon(std::string_view pathPrefix, const Place& first, const Place& second);
  // A row of `count` pictures that starts `mw` left of the origin.
  void updateTank(int count, std::string_view path, double mw, Extent size);
  // Replaces the picture that `kept` holds.
  void updateVal(Image& kept, std::string_view path, const Place& place) const;

  Image colon1, colon2;
  Group tank;

 private:
  Group view_;
};

}  // namespace pelloran
