// The game's buttons. Each clicks when pressed and acts when released on. They are named by their
// normal frame in the button sheet, such as "ok_def_8834".
#pragma once

#include <string_view>

#include "gen/catalog/Sounds.h"
#include "platform/widget/Button.h"

namespace pelloran {

Button sheetButton(Sounds& sounds, const Group& parent, std::string_view frame, Point at, Callback onRelease);
// What stands in the place of a button whose action is not on offer: a pale copy that takes no touches.
Image unavailableButton(const Group& parent, std::string_view frame, Point at);
// Makes any picture, sprite or group act as a button does. `setLook` hears when it is held down and let go.
void makePressable(Sounds& sounds, const Node& node, Callback onRelease,
                   std::function<void(bool isHeld)> setLook = {});

enum class BackBtnKind { full, mini };

// The wriggling back button, as a picture: see `makePressable`.
Sprite BackBtnSprite(const Group& parent, Point at, BackBtnKind kind = BackBtnKind::full);

}  // namespace pelloran
