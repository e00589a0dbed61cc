/*
 * Draws the furniture that pages and covers share, and makes their buttons. Nearly everything goes
 * into view_, the page's own group; a slip goes into the group it is given, so that it can be
 * hidden together with what is written on it.
 */
#include "scene/roster/charaInfo/CharaPage.h"

#include "gen/catalog/Color.h"
#include "gen/widget/ScreenCover.h"
#include "gen/widget/ornaments.h"
#include "scene/roster/charaInfo/pagePos_tab_charaInfo.h"

namespace pelloran {
namespace {

constexpr double cornerRadius = 4;
constexpr double edgeWidth = 4;
constexpr Rgb edgeColour = Color::fromBytes(91, 61, 42);
constexpr Point titleStandFoot{44, 206};

}  // namespace

void CharaPage::addCard(std::string_view picture) const {
  constexpr Look hanging{.anchor = Anchor::top};
  // Card and picture hang from the same point by their top, so their upper edges meet whatever the
  // picture's height.
  const Shape card = view_.roundedRect(pagePos::cardTop, pagePos::cardSize, cornerRadius, hanging);
  setTexture("ajiro", card);
  card.setStroke(edgeWidth, edgeColour);
  view_.image(sheet::scene[picture], pagePos::cardTop, hanging);
}

// The image is returned so that the caller can fade it in.
Image CharaPage::addTheatre() const {
  return view_.image("img/scene_back/action_stage_568320.png", screenCentre);
}

void CharaPage::addTitleStand(std::string_view frame) const {
  view_.image(sheet::scene[frame], titleStandFoot, {.anchor = Anchor::bottom});
}

void CharaPage::addSlip(const Group& parent, Bounds area) {
  addRim(
      parent.roundedRect(area.centre(), {area.width(), area.height()}, cornerRadius, {.tint = Color::white}));
}

Image CharaPage::addButton(std::string_view frame, Point at, Callback action, bool isAvailable) const {
  // The image is returned so that a page can hide its button, as the equipment page does.
  return overlay_.button(view_, frame, at, std::move(action), isAvailable);
}

void CharaPage::addBackButton(Point at, Callback action) const {
  // This sprite is not made by the overlay's button method, so its action is wrapped in guarded to
  // obey the lock.
  makePressable(overlay_.sounds(), BackBtnSprite(view_, at), overlay_.guarded(std::move(action)));
}

}  // namespace pelloran
