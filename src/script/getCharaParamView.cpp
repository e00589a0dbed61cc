/*
 * Turns a fighter or an item into display nodes, at places that the caller's layout supplies.
 * `getCharaParamView` collects everything in one group and walks `allStats`, looking up each place
 * by the stat. The item view shares `addItem` and `ModifierLook` with it, so icons and modifiers
 * look alike in both. The figure is made apart, by `charaFigure`.
 */
#include "script/getCharaParamView.h"

#include "gen/catalog/Color.h"
#include "gen/widget/Imaber.h"
#include "gen/widget/icons.h"
#include "gen/widget/ornaments.h"
#include "script/statLook.h"

namespace pelloran {
namespace {

constexpr double nameSize = 10;
constexpr double nameWidth = 136;
constexpr double smallSize = 9;
constexpr Point conditionOffset{0, 20};  // from the evolution mark
constexpr Look fromTopLeft{.anchor = Anchor::topLeft};

void addSmallText(const Group& view, std::string_view text, Point at, Rgb colour) {
  view.text(text, at, {.size = smallSize, .bold = true, .colour = colour, .anchor = Anchor::right});
}

void addNumber(const Group& view, const ShownStat& stat, Point at) {
  Imaber(view, textOf(stat), {.at = at, .digits = &sheet::number_1224, .color = colourOf(stat.tone)});
}

void addEvolutionMarks(const Group& view, const AllyAsset& type, const CharaViewLayout& layout) {
  // Three cases: a type without `evolution`, one with a next form still to come, and one that has
  // `evolution` but no next form left. Only the second also gets the condition plate below.
  const char* mark = !type.evolution ? "evo_nashi_5520" : type.nextForm() ? "evo_ari_5520" : "evo_sumi_5520";
  view.image(sheet::scene[mark], layout.evolutionCharaType, fromTopLeft);
  if (type.nextForm())
    view.image(sheet::scene["evolutionCond_13816"], layout.evolutionCharaType + conditionOffset, fromTopLeft);
  addEvolutionBadge(view, type, layout.evolutionState);
}

// The icon and the heavy mark share one new group under `view`. It is returned so that the item
// view can add its modifiers to it.
Group addItem(const Group& view, const ItemAsset* item, Point iconAt, Point heavyAt) {
  Group group = view.group();
  ItemIcon(group, item ? item->itemType : "empty", iconAt);
  if (item && item->plusHeavy) group.image(sheet::gen["heavyItem_1912"], heavyAt);
  return group;
}

}  // namespace

Figure charaFigure(const Group& parent, Point at, const CharaParam& fighter, Json& json) {
  // The figure takes the item's type, not the item, and an empty optional when the fighter wears
  // none.
  Figure figure(parent, at, fighter.type->charaType,
                fighter.item ? std::optional(fighter.item->itemType) : std::nullopt);
  figure.bone.setAction(json);
  return figure;
}

void addGrowthMark(const Group& parent, const CharaParam& fighter, Stat stat, Point topLeft) {
  // The grade is part of the frame's name: grade 3 asks for "growth_3_1830", so each grade that
  // `growth` can give needs a frame in the sheet.
  if (const auto grade = fighter.growth(stat))
    parent.image(sheet::scene["growth_" + std::to_string(*grade) + "_1830"], topLeft, fromTopLeft);
}

Text typeNameText(const Group& parent, const AllyAsset& type, Point at) {
  return parent.text(type.text().typeName, at,
                     {.size = nameSize,
                      .bold = true,
                      .colour = Color::white,
                      .anchor = Anchor::left,
                      .outline = Color::black});
}

// An empty optional compares as less than any number, so `plus > 0` is false for it and no sign is
// added. The colour has to test for empty first, since it dereferences.
ModifierLook::ModifierLook(std::optional<int> plus)
    : text((plus > 0 ? "+" : "") + textOf({plus})),
      colour(!plus       ? Color::black
             : *plus > 0 ? Color::blue
                         : Color::red) {}

Group getCharaParamView(const Group& parent, const CharaParam& fighter, const CharaViewLayout& layout) {
  Group view = parent.group();
  // Names differ in length, so this one is held to `nameWidth`; the type name below has no such
  // bound.
  squeezedText(view, fighter.name, layout.name,
               {.size = nameSize, .bold = true, .colour = Color::black, .anchor = Anchor::left}, nameWidth);
  typeNameText(view, *fighter.type, layout.typeName);
  addEvolutionMarks(view, *fighter.type, layout);
  // The item's mark comes first: a fighter that is heavy both by its type and by its item shows
  // only the item's.
  if (fighter.plusHeavy() || fighter.type->isHeavy)
    view.image(sheet::gen[fighter.plusHeavy() ? "heavyItem_1818" : "heavy_1818"], layout.heavyIcon,
               fromTopLeft);

  // Each stat gets up to four marks: its growth, the large shown value, the small `def` value and
  // the modifier.
  for (const Stat stat : allStats) {
    addGrowthMark(view, fighter, stat, placeOf(layout.growth, stat));
    addNumber(view, fighter.shown(stat), placeOf(layout.stat, stat));
    addSmallText(view, textOf({fighter.def(stat)}), placeOf(layout.def, stat), Color::black);
    const ModifierLook plus(fighter.plus(stat));
    // Tests whether there is a modifier, not its size: 40 becomes "(+40)", while none stays "--"
    // without brackets.
    addSmallText(view, fighter.plus(stat) ? "(" + plus.text + ")" : plus.text, placeOf(layout.plus, stat),
                 plus.colour);
  }
  // Read from the type, so two fighters of the same type show the same number.
  addNumber(view, {fighter.type->blowPower}, layout.blowPower);
  addNumber(view, fighter.shownLuck(), layout.luck);
  // The returned group can be dropped, because it is already a child of `view` and goes with it.
  addItem(view, fighter.item, layout.itemIcon, layout.plusHeavy);
  return view;
}

Group getItemIconParamView(const Group& parent, const ItemAsset* item, const ItemViewLayout& layout) {
  // The item's own group serves as the view, so removing it takes the icon and the modifiers
  // together.
  Group view = addItem(parent, item, layout.icon, layout.heavy);
  for (const Stat stat : allStats) {
    // `plusOf` needs an item, so null is caught here and every stat then reads "--".
    const ModifierLook plus(item ? plusOf(*item, stat) : std::nullopt);
    addSmallText(view, plus.text, placeOf(layout.plus, stat), plus.colour);
  }
  return view;
}

}  // namespace pelloran
