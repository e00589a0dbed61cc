// A character outside the battle, standing on its shadow as it would on the field:
//
//   Figure figure(view, {120, 180}, "kappamaki", "baran");
//   figure.bone.setAction(json);  // without this a flyer hangs still
//   figure.bone.walk();
//
// The figure is a group whose origin is the centre of the shadow. Removing it ends all its motions.
#pragma once

#include <optional>
#include <string_view>

#include "charaBoneParam/Bone.h"

namespace pelloran {

class Figure : public Group {
 public:
  Figure() = default;
  Figure(const Group& parent, Point at, std::string_view charaType,
         std::optional<std::string_view> itemType = {});

  Image shadow;
  Group body;  // rests at the origin; move, turn or scale it to make the character leave its shadow
  Bone bone;
};

// The patch of shade beneath a character of that type.
Image makeShadow(const Group& parent, Point at, const CharaTypeParam& param);

}  // namespace pelloran
