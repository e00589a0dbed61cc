/*
 * Builds an icon as a group with an optional white-tinted back and a picture on top. Both public
 * functions share one helper and differ in the sheet they read.
 */
#include "gen/widget/icons.h"

#include <string>

#include "gen/catalog/Color.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

Group icon(const Group& parent, const ImageSheet& icons, std::string_view type, Point at, bool hasBack) {
  Group group = parent.group(at);
  if (hasBack) group.image(sheet::gen["iconBack_4040"], {}, {.tint = Color::white});
  // The padlock comes from its own sheet, whichever sheet was passed. Any other type is looked up
  // by name, so "empty" reads "empty_icon_4040".
  group.image(type == lockedIcon ? sheet::lockIcon["lock_close_4040"]
                                 : icons[std::string(type) + "_icon_4040"]);
  return group;
}

}  // namespace

Group CharaIcon(const Group& parent, std::string_view charaType, Point at, bool isViewBackGround) {
  return icon(parent, sheet::allyIcon, charaType, at, isViewBackGround);
}

Group ItemIcon(const Group& parent, std::string_view itemType, Point at, bool isBackView) {
  return icon(parent, sheet::itemIcon, itemType, at, isBackView);
}

}  // namespace pelloran
