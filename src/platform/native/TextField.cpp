#include "platform/native/TextField.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Utf8.h"
#include "platform/display/StageState.h"

namespace pelloran {
namespace {

constexpr double padding = 6, cornerRadius = 4, blinkTime = 500;
constexpr double textShare = 0.55;  // of the field's height
constexpr Rgb ink{0.13, 0.13, 0.13}, accent{0.15, 0.25, 0.48};

// Keeps what the font can draw: a typed sign or picture it lacks would be an empty box in every text.
std::string drawableOnly(std::string_view typed, Typeface& typeface) {
  std::string kept;
  for (const std::string_view character : splitUtf8(typed)) {
    const std::u32string decoded = decodeUtf8(character);
    if (decoded.size() == 1 && typeface.provides(decoded[0])) kept += character;
  }
  return kept;
}

}  // namespace

TextField::TextField(Platform& platform, Point centre, Extent size)
    : platform_(platform), view_(platform.stage.nativeLayer().group(centre)) {
  frame_ = view_.roundedRect({}, size, cornerRadius);
  frame_.setStroke(1.5, accent);
  frame_.swallowTouches();
  line_ = view_.container({}, {size.width - padding, size.height}).group();
  redraw();
  platform_.setTextField(this);
}

TextField::~TextField() {
  if (platform_.textField_ == this) platform_.setTextField(nullptr);
}

void TextField::type(const TextEvent& event) {
  std::string typed = event.text;
  std::erase_if(typed, [](unsigned char c) { return c < ' ' || c == 0x7f; });
  composition_ = event.isComposing ? typed : "";
  if (event.isComposing) return redraw();
  text_ += drawableOnly(typed, platform_.stage.state().typeface);
  reportEdit();
}

void TextField::press(Key key) {
  if (!composition_.empty()) return;  // the key is the input method's
  if (key == Key::backspace) {
    removeLastCharacter(text_);
    reportEdit();
  } else if (const Callback submit = onSubmit; submit && key == Key::enter) {
    submit();
  }
}

// The listener gets copies, and so may destroy the field.
void TextField::reportEdit() {
  redraw();
  if (const auto listener = onEdit) listener(std::string(text_));
}

void TextField::redraw() {
  line_.removeChildren();
  const TextStyle style{.size = frame_.height() * textShare, .colour = ink, .anchor = Anchor::left};
  const double typed = line_.text(text_, {}, style).width();
  const double end = typed + line_.text(composition_, {typed, 0}, style).width();
  const double half = style.size * 0.6;
  line_.line({typed, half}, {end, half}, 1, accent);
  const Shape caret = line_.line({end + 1, -half}, {end + 1, half}, 1, accent);
  caret.every(blinkTime, [caret] { caret.setVisible(!caret.isVisible()); });
  // A long text scrolls, so that its end stays in view.
  const double edge = frame_.width() / 2 - padding;
  line_.setX(std::min(-edge, edge - end));
}

}  // namespace pelloran
