/*
 * Lays out the scene once and fills its paged list through buildList. The constructor and
 * initParentScene both call buildList, so the cards are made anew from the player's data without
 * laying out the band or the buttons again.
 */
#include "scene/roster/EquipCompScene.h"

#include "bookParam/CharaBook.h"

namespace pelloran {
namespace {

constexpr double listTop = 24, listHeight = 206;
constexpr double arrowY = 109;
constexpr Point helpAt{542, 250};

}  // namespace

EquipCompScene::EquipCompScene(Services& services, Group view)
    : Screen(services, view),
      list_(audio(), view, {.arrowY = arrowY, .remembered = &variables().lists.equip_comp}) {
  band(listTop, listHeight, Color::akani).toBack();
  backButton(to::Chara{});
  button("question_def_4336", helpAt, [this] { showHelp(HelpPicture::equip_comp); });
  buildList();
}

void EquipCompScene::buildList() {
  const auto openDetails = [this](const Card& card) {
    // The id is copied, so the callback needs nothing of the card itself.
    pop(card.view, [this, id = card.id] { showOverlay(to::CharaInfo{id}); });
  };
  list_.rebuild([&](ListPlace place) {
    const Cards cards = CharaBookContent(view(), cont(), CharaList::equip_comp, openDetails);
    return std::pair(cards, CharaBookParam(CharaList::equip_comp, listTop, cards, place));
  });
}

}  // namespace pelloran
