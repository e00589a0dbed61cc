/*
 * Builds a message box from ordinary stage nodes: a dark sheet that swallows touches, then a box
 * with its texts stacked downwards and a row of buttons. `y` is the cursor for the whole build, so
 * the height is known only at the end, when the back is sized and the box centred.
 */
#include "platform/native/Alert.h"

#include "platform/display/Stage.h"

namespace pelloran {
namespace {

constexpr double width = 280, margin = 16, gap = 8, buttonHeight = 30, cornerRadius = 8;
constexpr Rgb paper{0.98, 0.98, 0.98}, ink{0.13, 0.13, 0.13}, accent{0.15, 0.25, 0.48};

}  // namespace

void showAlert(Stage& stage, NativeAlert alert) {
  stage.cancelTouch();
  const Group view = stage.nativeLayer().group(stage.centre());
  view.rect({}, stage.size(), {.tint = {0, 0, 0}, .alpha = 0.5}).swallowTouches();
  const Group box = view.group();
  // Made first to lie behind the texts, and without a size until the end.
  const Shape back = box.roundedRect({}, {}, cornerRadius, {.anchor = Anchor::top, .tint = paper});

  const double inner = width - 2 * margin;
  double y = margin;
  const auto write = [&](const std::string& text, double size, bool bold) {
    const TextStyle style{.size = size,
                          .bold = bold,
                          .colour = ink,
                          .width = inner,
                          .align = Align::centre,
                          .anchor = Anchor::top};
    y += box.text(text, {0, y}, style).height() + gap;
  };
  write(alert.title, 15, true);
  write(alert.message, 12, false);
  // From below the texts to the centre line of the buttons.
  y += gap + buttonHeight / 2;

  if (alert.buttons.empty()) alert.buttons = {"OK"};
  const int count = static_cast<int>(alert.buttons.size());
  // One gap is added because the last button has none after it. Two buttons in 248 get a pitch of
  // 128, so each is 120 wide, centred at -64 and 64.
  const double pitch = (inner + gap) / count;
  for (int number = 1; number <= count; ++number) {
    const Point at{(number - (count + 1) / 2.0) * pitch, y};
    const Shape button = box.roundedRect(at, {pitch - gap, buttonHeight}, cornerRadius, {.tint = accent});
    box.text(alert.buttons[number - 1], at, {.size = 13, .bold = true, .colour = paper});
    button.onTap([view, number, onAnswer = alert.onAnswer](Point) {
      // Removed before the answer is reported, so `onAnswer` may show another alert.
      view.remove();
      if (onAnswer) onAnswer(number);
      return true;
    });
  }
  back.setSize({width, y + buttonHeight / 2 + margin});
  box.setY(-back.height() / 2);
}

}  // namespace pelloran
