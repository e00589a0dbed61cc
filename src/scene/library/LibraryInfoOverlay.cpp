/*
 * Draws a single collection entry as a panel over the current scene. Two public constructors, one
 * for fighters and one for items, delegate to a private one that lays out what both share:
 * background, heading picture, number, name, description and close button. Each then adds its own
 * parts on top, so the shared layer is complete and page_ is ready before they draw. Everything is
 * placed relative to the panel, apart from the close button.
 */
#include "scene/library/LibraryInfoOverlay.h"

#include "bookParam/LibraryBook.h"
#include "charaBoneParam/Figure.h"
#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"
#include "script/getCharaParamView.h"
#include "script/statLook.h"

namespace pelloran {
namespace {

constexpr Extent panelSize{342, 219};
// Centres the panel across the screen: half of the width left over after its 342 goes on either
// side.
constexpr Point panelAt{(g::CW - panelSize.width) / 2, 24};
// The fighter who is drawn with the item on an item's page.
constexpr std::string_view model = "kappamaki";

// Within the panel.
constexpr Point pankuzuAt{11, 10};
constexpr Point libNumAt{37, 44};
constexpr Point evolutionAt{16, 54};
constexpr Point figureAt{92, 134};
constexpr Point nameAt{252.5, 29.5};
constexpr Point descAt{181, 50};
// From x 181 a width of 150 reaches 331, which leaves 11 of the panel's 342 as a margin. An item's
// text ends at 50 + 116 = 166, above its price at 185.
constexpr double descWidth = 150, charaDescHeight = 120, itemDescHeight = 116;
// With its top right corner at x 0, the mark hangs outside the panel's left edge, level with the
// top of the description.
constexpr Point heavyAt{0, descAt.y};
constexpr Point bonusesAt{18, 151};
constexpr Point firstBonusAt{85, 158};
constexpr double bonusStep = 14;
constexpr Point priceAt{162, 185};
constexpr Point closeAt{42, 219};

}  // namespace

// page_ is a group at panelAt, so what is added to it uses panel coordinates. The order of the
// calls is the stacking order: the texture lies lowest and the texts come last.
LibraryInfoOverlay::LibraryInfoOverlay(Services& services, Group view, std::string_view pankuzu, int libNum,
                                       const TypeText& text, double descHeight)
    : Overlay(services, view), page_(view.group(panelAt)) {
  setTexture("ajiro", page_.roundedRect({}, panelSize, 4, {.anchor = Anchor::topLeft}));
  page_.image(sheet::scene["back_library_342219"], {}, {.anchor = Anchor::topLeft});
  page_.image(sheet::scene[pankuzu], pankuzuAt, {.anchor = Anchor::topLeft});
  page_.text(libNumText(libNum), libNumAt, {.size = 10, .colour = Color::white, .anchor = Anchor::left});
  page_.text(text.typeName, nameAt, {.size = 12, .colour = Color::black});
  page_.text(text.desc, descAt,
             {.size = 11,
              .colour = Color::black,
              .width = descWidth,
              .height = descHeight,
              .anchor = Anchor::topLeft});
  // The button is not placed through page_, so the panel's position has to be added by hand. Its y
  // of 219 equals the panel's height, which puts it on the lower edge.
  closeButton(panelAt + closeAt);
}

LibraryInfoOverlay::LibraryInfoOverlay(Services& services, Group view, const to::LibraryCharaInfo& chara)
    : LibraryInfoOverlay(services, view, "pankuzu_lib_chara_12520", chara.charaNum,
                         str::chara(chara.charaType), charaDescHeight) {
  Figure(page_, figureAt, chara.charaType);
  addEvolutionBadge(page_, allyAsset(chara.charaType), evolutionAt);
}

LibraryInfoOverlay::LibraryInfoOverlay(Services& services, Group view, const to::LibraryItemInfo& item)
    : LibraryInfoOverlay(services, view, "pankuzu_lib_item_12520", item.itemNum, str::item(item.itemType),
                         itemDescHeight) {
  const ItemAsset& type = itemAsset(item.itemType);
  Figure(page_, figureAt, model, type.itemType);
  if (type.plusHeavy) page_.image(sheet::gen["heavyItem_3020"], heavyAt, {.anchor = Anchor::topRight});

  // One style serves the price and the bonuses. The loop below changes just its colour, so the
  // price has to be written before it.
  TextStyle style{.size = 10, .bold = true, .colour = Color::black, .anchor = Anchor::right};
  page_.image(sheet::gen["rRect_money_5816"], priceAt, {.anchor = Anchor::right});
  page_.text(std::to_string(type.sellMoney), priceAt - Point{3, 0}, style);

  page_.image(sheet::gen["itemStatusBack_7042"], bonusesAt, {.anchor = Anchor::topLeft});
  // The rows lie 14 apart, at y 158, 172 and 186, in the order HP, power, speed. A bonus without a
  // value still goes through ModifierLook and takes up its row, so the ones after it keep their
  // places.
  Point at = firstBonusAt;
  for (const std::optional<int>& bonus : {type.plusMaxHP, type.plusPower, type.plusSpeed}) {
    const ModifierLook look(bonus);
    style.colour = look.colour;
    page_.text(look.text, at, style);
    at.y += bonusStep;
  }
}

}  // namespace pelloran
