/*
 * Builds a dialog from a dimmer, a panel that grows and shrinks, and a separate face holding the
 * question and answers. The face is laid out at full size straight away but stays hidden until the
 * panel has grown. An answer lowers the count of open questions, hides the face, starts the
 * shrinking and then calls the listener; the whole dialog is removed when the shrinking ends.
 */
#include "gen/widget/Alert_v2.h"

#include "gen/catalog/Color.h"
#include "gen/widget/ScreenCover.h"
#include "gen/widget/buttons.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

constexpr double dimAlpha = 160 / 255.0;
constexpr double margin = 10;
constexpr double cornerRadius = 4;
constexpr double iconGap = 12;
constexpr double iconOverhang = 4;  // beside an icon, the text reaches further right
constexpr double inkWidth = 1.2;
constexpr double hairlineWidth = 0.7;
constexpr double hairlineInset = 3;
constexpr double buttonHeight = 40;
constexpr double buttonEdge = 2;
constexpr double labelSize = 18;
constexpr double closedScale = 0.1;
constexpr double growTime = 200;

constexpr std::string_view buttonPicture = "gen/Alert_v2/6060.png";
constexpr Rgb questionColour = Color::fromBytes(63, 63, 63);
constexpr Rgb noColour = Color::fromBytes(181, 70, 70);
constexpr Rgb yesColour = Color::fromBytes(70, 130, 180);

void drawOutline(const Group& face, Point at, Extent size, double radius, double width, Rgb colour) {
  const Shape outline = face.roundedRect(at, size, radius);
  outline.setFillAlpha(0);
  outline.setStroke(width, colour);
}

void drawCard(const Group& face, Point at, Extent size) {
  face.roundedRect(at, size, cornerRadius).setStroke(inkWidth, inkColour);
  drawOutline(face, at, {size.width - 2 * hairlineInset, size.height - 2 * hairlineInset}, cornerRadius / 2,
              hairlineWidth, gilt);
}

// `face` has its origin at the centre of the panel.
void drawQuestion(const Group& face, const AlertParam& param) {
  const AlertBox& box = param.box;
  // Puts the card one margin below the panel's top edge. With the default box, y is (60 - 130) / 2
  // + 10 = -25, so the card runs from -55 to 5 and the panel starts at -65.
  const double y = (box.qBackH - box.size.height) / 2 + margin;
  drawCard(face, {0, y}, {box.size.width - 2 * margin, box.qBackH});

  // The default box gives -67 to 67, a text width of 134. An icon 40 wide moves the left end to
  // -15 and the right end to 71, leaving 86.
  double right = box.size.width / 2 - 2 * margin;
  double left = -right;
  if (param.img) {
    face.insert(param.img);
    const double width = param.img.stageBounds().width();
    param.img.setPosition({left + width / 2, y});
    left += width + iconGap;
    right += iconOverhang;
  }
  fittedText(face, param.Q, {left, y},
             {.size = param.fs,
              .bold = true,
              .colour = questionColour,
              .width = right - left,
              .height = box.qBackH - 2 * margin,
              .anchor = Anchor::left});
}

void drawAnswer(Sounds& sounds, const Group& face, Point at, double width, std::string_view label, Rgb colour,
                Callback onRelease) {
  const Image button = face.image(buttonPicture, at, {.size = Extent{width, buttonHeight}});
  // Drawn apart from the picture, whose stretching would smear it.
  drawOutline(face, at, {width, buttonHeight}, buttonEdge, buttonEdge, inkColour);
  const Text text = face.text(label, at, {.size = labelSize, .bold = true, .colour = colour});
  makePressable(sounds, button, std::move(onRelease), [button, text, colour](bool isHeld) {
    // Holding the button swaps the colours of picture and label.
    button.setTint(isHeld ? colour : Rgb{});
    text.setTint(isHeld ? Rgb{} : colour);
  });
}

}  // namespace

void Alert_v2::show(const AlertParam& param) {
  // A count, not a flag, because a listener or another caller may open a second dialog before the
  // first is gone.
  ++unanswered_;
  const Group dialog = stage_.root().group();
  dimmer(dialog, dimAlpha);
  const Point centre = screenCentre + param.box.offset;
  const Extent size = param.box.size;
  const Shape panel =
      dialog.roundedRect(centre, size, cornerRadius, {.tint = param.backColor, .scale = closedScale});
  addWaves(panel);
  addRim(panel);
  const Group face = dialog.group(centre);
  drawQuestion(face, param);

  // The inner callback copies what it needs, as `param` may not outlive `show`. It also keeps
  // `this`, so the `Alert_v2` must outlive its dialogs.
  const auto answerWith = [&](const Callback& listener) {
    return [this, dialog, panel, face, listener] {
      // Lowered before the listener runs, so `isShow` no longer counts this dialog there.
      --unanswered_;
      face.setVisible(false);
      panel.to({.scale = closedScale, .time = growTime, .easing = Easing::outExpo, .onComplete = [dialog] {
                  dialog.remove();
                }});
      if (listener) listener();
    };
  };
  const double y = (size.height - buttonHeight) / 2 - margin;
  if (param.A.size() == 1) {
    drawAnswer(sounds_, face, {0, y}, size.width - 2 * margin, param.A[0], yesColour,
               answerWith(param.yesLsn));
  } else {
    // Three margins frame two equal buttons. A width of 174 gives 72 each, centred at -41 and 41,
    // which leaves 10 between them and at both sides.
    const double width = (size.width - 3 * margin) / 2;
    const double x = (width + margin) / 2;
    // `at` throws if an answer is absent, and answers after the second are ignored.
    drawAnswer(sounds_, face, {-x, y}, width, param.A.at(0), noColour, answerWith(param.noLsn));
    drawAnswer(sounds_, face, {x, y}, width, param.A.at(1), yesColour, answerWith(param.yesLsn));
  }

  face.setVisible(false);
  panel.to({.scale = 1, .time = growTime, .easing = Easing::outExpo, .onComplete = [face] {
              face.setVisible(true);
            }});
}

}  // namespace pelloran
