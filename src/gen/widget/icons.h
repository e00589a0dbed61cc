// The 40 by 40 icons of fighters and items, centred on their group's origin.
#pragma once

#include <string_view>

#include "platform/display/Group.h"

namespace pelloran {

// In place of a type: the padlock of something not collected yet.
inline constexpr std::string_view lockedIcon = "lock_close";

Group CharaIcon(const Group& parent, std::string_view charaType, Point at = {}, bool isViewBackGround = true);
// Besides the item types: "gachaItem", "evolutionItem", "bonusTicketItem" and "empty".
Group ItemIcon(const Group& parent, std::string_view itemType, Point at = {}, bool isBackView = true);

// Either of the two, for views that show fighters and items alike.
using IconMaker = Group (*)(const Group& parent, std::string_view type, Point at, bool hasBack);

}  // namespace pelloran
