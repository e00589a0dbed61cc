/*
 * Builds an overlay from a dimming cover and a content group above it, which fades in as it rises
 * and sinks back when closed. The `Help` variant decides the content: a text bubble, or a chain of
 * pictures that `showFrom` turns one tap at a time. Closing belongs to the cover, whose tap is set
 * only once the rise has ended.
 */
#include "script/FukidashiDesc.h"

#include <vector>

#include "gen/catalog/typeTexts.h"
#include "gen/widget/ScreenCover.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

constexpr double rise = 50;
constexpr double riseTime = 200;
constexpr double darkCover = 0.8;
constexpr double lightCover = 0.5;  // under help that points at the screen beneath

// Places before the rise.
constexpr Point pictureAt = screenCentre + Point{0, rise};
// The rise takes 50 off y, so the bubble ends above the centre, while a picture starts 50 low and
// ends on it.
constexpr Point bubbleAt = screenCentre + Point{20, 0};
constexpr Extent bubbleSize{170, 140};
constexpr double bubbleRadius = 4;
constexpr TextStyle bubbleText{.size = 11, .width = 150, .height = 120};

struct Pictures {
  double coverAlpha;
  std::vector<std::string_view> paths;
};

Pictures picturesOf(HelpPicture help) {
  switch (help) {
    case HelpPicture::charaInfo:
      return {lightCover,
              {"img/tutorial/tabChara_help_001_568320.png", "img/tutorial/tabChara_help_002_568320.png"}};
    case HelpPicture::battle: return {darkCover, {"img/tutorial/3_366144.png"}};
    case HelpPicture::bonusBattle: return {darkCover, {"img/tutorial/bonus_366144.png"}};
    case HelpPicture::queen: return {lightCover, {"img/tutorial/queen_help_568320.png"}};
    default: return {darkCover, {"img/tutorial/equip_comp_help_568320.png"}};
  }
}

// A tap on any picture but the last turns to the next.
void showFrom(Sounds& sounds, const Group& content, std::vector<std::string_view> paths) {
  // Each call draws the front path and hands on a list one shorter. With two paths, the first
  // picture gets a tap handler that holds the second; the second finds the list empty and gets
  // none.
  const Image picture = content.image(paths.front(), pictureAt);
  paths.erase(paths.begin());
  if (paths.empty()) return;
  picture.onTap([&sounds, content, picture, paths](Point) {
    sounds.click();
    showFrom(sounds, content, paths);
    picture.remove();
    return true;
  });
}

}  // namespace

Group FukidashiDesc::start(Sounds& sounds, const Group& parent, const Help& help, Callback onClosed) {
  Group overlay = parent.group();
  const Node cover = dimmer(overlay, darkCover);
  const Group content = overlay.group();
  if (const auto* description = std::get_if<CharaDescription>(&help)) {
    addRim(content.roundedRect(bubbleAt, bubbleSize, bubbleRadius));
    fittedText(content, str::chara(description->charaType).desc, bubbleAt, bubbleText);
  } else {
    const Pictures pictures = picturesOf(std::get<HelpPicture>(help));
    // Replaces the dark value the cover was made with; a bubble keeps that one.
    cover.setAlpha(pictures.coverAlpha);
    showFrom(sounds, content, pictures.paths);
  }

  // Runs after `start` has returned, so the nodes and `onClosed` are captured by copy. `sounds` is
  // held by reference and must outlive the overlay.
  const auto close = [=, &sounds](Point) {
    sounds.click();
    content.to({.y = 0, .alpha = 0, .time = riseTime, .easing = Easing::outExpo, .onComplete = [=] {
                  overlay.remove();
                  if (onClosed) onClosed();
                }});
    // The overlay stays until the fade is over, and a second tap in that time must not run
    // `onClosed` again.
    cover.swallowTouches();
    return true;
  };
  content.setAlpha(0);
  content.to({.y = -rise, .alpha = 1, .time = riseTime, .easing = Easing::outExpo, .onComplete = [=] {
                // Set this late so that the closing slide cannot start while the opening one still
                // moves the same y and alpha.
                cover.onTap(close);
              }});
  return overlay;
}

}  // namespace pelloran
