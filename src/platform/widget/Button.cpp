/*
 * Builds a picture from a frame or a file, then hangs tap and touch handlers on it. A touch that
 * begins while enabled takes the focus, and later events change the face or fire callbacks only
 * while the picture holds it. Copies of a button share one enabled flag with the handler.
 */
#include "platform/widget/Button.h"

namespace pelloran {
namespace {

Image makeImage(const Group& parent, const ButtonParam& param) {
  if (const auto* frame = std::get_if<Frame>(&param.defaultFace)) {
    return parent.image(*frame, param.at, {.size = param.size.value_or(frame->frameSize())});
  }
  return parent.image(std::get<std::string>(param.defaultFace), param.at, {.size = param.size});
}

// A button without a pressed face keeps the one it has.
void show(const Image& image, const ButtonFace& face) {
  if (const auto* path = std::get_if<std::string>(&face)) return image.setFile(*path);
  if (const Frame frame = std::get<Frame>(face)) image.setFrame(frame);
}

}  // namespace

Button::Button(const Group& parent, ButtonParam param)
    : Image(makeImage(parent, param)), isEnabled_(std::make_shared<bool>(true)) {
  onTap([](Point) { return true; });
  // Captures an Image handle and the shared flag rather than this, so the handler outlives the
  // Button object it was made by.
  onTouch([image = Image(*this), isEnabled = isEnabled_, param = std::move(param)](const Touch& touch) {
    if (touch.phase == TouchPhase::began && *isEnabled) image.takeFocus();
    if (!image.hasFocus()) return true;
    // Tested again on each event, so sliding off restores the default face and sliding back
    // presses it again.
    const bool isHeld = *isEnabled && image.contains(touch.at);
    const bool isDown = touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved;
    show(image, isHeld && isDown ? param.overFace : param.defaultFace);
    if (touch.phase == TouchPhase::began && param.onPress) param.onPress();
    if (touch.phase == TouchPhase::ended && isHeld && param.onRelease) param.onRelease();
    return true;
  });
}

void Button::setEnabled(bool isEnabled) const {
  // A default-built Button has no flag: this does nothing and isEnabled() stays false.
  if (isEnabled_) *isEnabled_ = isEnabled;
}

bool Button::isEnabled() const { return isEnabled_ && *isEnabled_; }

}  // namespace pelloran
