/*
 * Shows the tutorial pictures as a paged book over the current screen. The heading is hidden on
 * construction and comes back in onClosed. The light form shows a shorter book and leaves the
 * reading mission alone.
 */
#include "scene/setting/TutorialOverlay.h"

#include "bookParam/TutorialBook.h"
#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"
#include "script/rules/goals.h"

namespace pelloran {
namespace {

constexpr Point backdropTop{g::CW / 2, 4};
constexpr Extent backdropSize{380, 198};
constexpr double backdropRadius = 4;
constexpr Extent bookSize{g::CW, 214};
constexpr double dotsY = 179;
constexpr double arrowY = 105;
constexpr Point closeAt{124, 180};

}  // namespace

TutorialOverlay::TutorialOverlay(Services& services, Group view, const to::Tutorial& param)
    : Overlay(services, view), pages_(audio(), view, {.arrowY = arrowY}) {
  heading().hide();
  // The light tutorial stops the test before rules::mark is called, so it cannot complete the
  // mission.
  if (!param.isLightTutorial && rules::mark(cont(), rules::Mission::readTutorial))
    services.tabBar.showGetMark();

  const Shape backdrop = view.roundedRect(backdropTop, backdropSize, backdropRadius,
                                          {.anchor = Anchor::top, .tint = Color::akani});
  addWeave(backdrop);
  // pages_ was built on this view in the initializer list, so the later backdrop has to be moved
  // behind it.
  backdrop.toBack();
  pages_.rebuild([&](ListPlace) {
    const BookEntries<> pictures = TutorialBookContent(view, param.isLightTutorial);
    // Centres the row of dots: four pictures with a dot side of 10 would make it 40 wide, starting
    // 20 left of the middle.
    const double dotsWidth = PageCarousel::dotSide * static_cast<double>(pictures.size());
    return std::pair(pictures, TutorialBookParam(bookSize, {(g::CW - dotsWidth) / 2, dotsY}));
  });
  closeButton(closeAt);
}

}  // namespace pelloran
