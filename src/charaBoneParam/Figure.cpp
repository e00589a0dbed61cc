/*
 * Assembles a character for show outside the battle, with its shadow at the origin and the figure
 * in a `body` group above it.
 */
#include "charaBoneParam/Figure.h"

#include "charaBoneParam/CharaType.h"
#include "charaBoneParam/cast.h"
#include "imageSheet/sheets.h"

namespace pelloran {

Figure::Figure(const Group& parent, Point at, std::string_view charaType,
               std::optional<std::string_view> itemType)
    : Group(parent.group(at)) {
  const CharaType& type = getCharaType(charaType);
  shadow = makeShadow(*this, {}, type.param);
  body = group();
  // A ground body 40 high with a `shadow.y` of 0 has its origin put 20 above the shadow.
  bone = Bone(body.group(Point{} - type.param.shadowOffset()), type);
  if (itemType) bone.wear(*itemType);
}

Image makeShadow(const Group& parent, Point at, const CharaTypeParam& param) {
  return parent.image(sheet::gen["shadow_4816"], at, {.size = Extent{param.shadow.w, param.shadow.h}});
}

}  // namespace pelloran
