/*
 * Builds buttons from frames of the button sheet and gives other nodes the same behaviour.
 * sheetButton leaves press and release to Button, while makePressable tracks the touch itself
 * through focus. The back button is just a playing sprite until it is passed to makePressable.
 */
#include "gen/widget/buttons.h"

#include <string>

#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr double unavailableAlpha = 0.5;
constexpr double backBtnCycleTime = 400;

Frame pressedFrameOf(std::string_view frame) {
  constexpr std::string_view normal = "_def_";
  std::string name(frame);
  // Turns "ok_def_8834" into "ok_over_8834". A name without "_def_" makes replace throw
  // std::out_of_range.
  return sheet::btn[name.replace(name.rfind(normal), normal.size(), "_over_")];
}

}  // namespace

Button sheetButton(Sounds& sounds, const Group& parent, std::string_view frame, Point at,
                   Callback onRelease) {
  return {parent,
          {.defaultFace = sheet::btn[frame],
           .overFace = pressedFrameOf(frame),
           .at = at,
           .onPress = [&sounds] { sounds.click(); },
           .onRelease = std::move(onRelease)}};
}

Image unavailableButton(const Group& parent, std::string_view frame, Point at) {
  return parent.image(sheet::btn[frame], at, {.alpha = unavailableAlpha});
}

void makePressable(Sounds& sounds, const Node& node, Callback onRelease, std::function<void(bool)> setLook) {
  node.onTap([](Point) { return true; });
  node.onTouch(
      [&sounds, node, onRelease = std::move(onRelease), setLook = std::move(setLook)](const Touch& touch) {
        if (touch.phase == TouchPhase::began) {
          node.takeFocus();
          sounds.click();
        }
        // A touch that began elsewhere and slid onto the node is consumed but does nothing.
        if (!node.hasFocus()) return true;
        const bool isOnIt = node.stageBounds().contains(touch.at);
        const bool isDown = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
        // Sliding off lets the look go and sliding back restores it. On release it is let go
        // before onRelease runs, and a release outside the node runs no action.
        if (setLook) setLook(isOnIt && isDown);
        if (isOnIt && touch.phase == TouchPhase::ended) onRelease();
        return true;
      });
}

Sprite BackBtnSprite(const Group& parent, Point at, BackBtnKind kind) {
  const ImageSheet& frames = sheet::backBtnSprite;
  Sequence wriggle{.time = backBtnCycleTime};
  if (kind == BackBtnKind::mini) {
    wriggle.frames = {frames["mBackBtn_1_5136"], frames["mBackBtn_2_5136"], frames["mBackBtn_3_5136"]};
  } else {
    wriggle.frames = {frames["backBtn_1_8636"], frames["backBtn_2_8636"], frames["backBtn_3_8636"]};
  }
  Sprite sprite = parent.sprite(wriggle, at);
  sprite.play();
  return sprite;
}

}  // namespace pelloran
