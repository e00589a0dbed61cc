/*
 * Shows the fortress with its two offers and carries out the purchases. redraw() empties status_
 * and draws its contents anew, filling fortress_ and stand_ with the new nodes; the picture, the
 * help and the demonstration button lie outside it and stay. A purchase is checked, asked about,
 * then made, and celebrate() comes only after redraw(), since it would otherwise animate nodes
 * that are about to be removed.
 */
#include "scene/fortress/QueenScene.h"

#include "charaBoneParam/Figure.h"
#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "kamehamehaParam/kamehamehaTypeParam.h"
#include "script/rules/fortress.h"

namespace pelloran {
namespace {

constexpr Point panelAt{g::CW / 2, 111};

// The garden, and the buttons around it.
constexpr Point fortressGround{158, 131};
constexpr Point standGround{fortressGround.x - 60, fortressGround.y};
constexpr Extent standShadow{36, 12};
constexpr Point standSink{0, 3};
constexpr Point helpAt{66, 47};
constexpr Point modKameAt{128, 175};
constexpr Point newMarkAt{196, 168};

// The two cards. Each has its price above its button, measured from the card's top.
constexpr double hpTop = 38, kameTop = 122;
constexpr Point maxHPAt{346, 76};
constexpr Point kameIconAt{257, 160};
constexpr Point kameCountAt{346, 154};
constexpr Point priceOffset{516, 9};
constexpr Point offerOffset{467, 49};

// After a purchase.
constexpr Extent glowSize{120, 120};
constexpr Point glowOffset{0, -20};
constexpr double glowTurn = -90;
constexpr double ringsAlpha = 0.7;
constexpr double hopHeight = 16, hopTime = 200;
constexpr int hops = 8;
constexpr double swellScale = 2, swellRise = 20, swellTime = 400, shrinkDelay = 600;

}  // namespace

QueenScene::QueenScene(Services& services, Group view) : Screen(services, view) {
  view.image(sheet::scene["back_queen_510182"], panelAt);
  button("questionW_def_4324", helpAt, [this] { showHelp(HelpPicture::queen); });
  button("modKame_def_10834", modKameAt, [this] { onModKame(); });
  newMark_ = view.image(sheet::gen["new_3424"], newMarkAt);
  status_ = view.group();
  redraw();
}

void QueenScene::redraw() {
  status_.removeChildren();
  newMark_.setVisible(variables().isKamehamehaNewMark);
  heading().update(Heading::Kind::money);

  drawOffer("hpUp_def_10834", hpTop, rules::queenMaxHPUp(cont().queen.maxHP), [this] { onHpUp(); });
  drawOffer("buyKame_def_10834", kameTop, rules::nextKamehamehaPrice(cont()), [this] { onBuyKame(); });
  status_.image(sheet::kamehamehaIcon[cont().queen.kamehamehaType + "_4040"], kameIconAt);

  fortress_ = {.ground = fortressGround,
               .body = Figure(status_, fortressGround, "queen").body,
               .number = drawNumber(maxHPAt, cont().queen.maxHP,
                                    {.digits = &sheet::number_1632, .glyph = Extent{16, 32}})};
  status_.image(sheet::gen["shadow_4816"], standGround, {.size = standShadow});
  stand_ = {.ground = standGround,
            .body = status_.image(sheet::scene["tanpopo_3759"], standGround + standSink,
                                  {.anchor = Anchor::bottom}),
            .number = drawNumber(kameCountAt, cont().releaseKamehameha,
                                 {.maxVal = std::ssize(kamehamehaTypeParam()), .glyph = Extent{10, 18}})};
}

// In a group of its own, so that it swells about its centre.
Group QueenScene::drawNumber(Point centre, std::int64_t value, ImaberParam style) const {
  // Lifts the digits by half their height, 16 for a glyph 32 high and 9 for one 18 high, so that
  // the group's origin is the middle of the number. The caller must have set the glyph.
  style.at = {0, -style.glyph->height / 2};
  style.align = Align::centre;
  style.color = Color::black;
  Group holder = status_.group(centre);
  Imaber(holder, value, style);
  return holder;
}

void QueenScene::drawOffer(std::string_view frame, double top, std::optional<Money> price, Callback action) {
  const Point card{0, top};
  // An empty price shows as dashes above a pale button. The card with its top at 38 has its price
  // at y 47 and its button at 87; for the one at 122 they are at 131 and 171.
  Imaber(status_, price ? std::to_string(*price) : "--", {.at = card + priceOffset, .color = Color::black});
  button(status_, frame, card + offerOffset, std::move(action), price.has_value());
}

void QueenScene::celebrate(const Beneficiary& who, Rgb glow) {
  const Image rays = status_.image("img/radiation/radiation_256256.png", who.ground + glowOffset,
                                   {.size = glowSize, .tint = glow});
  rays.toBack();
  // Lasts 8 times 200, 1600 in all, so the rays go when the last hop below ends.
  rays.to({.rotation = glowTurn, .time = hops * hopTime, .onComplete = [rays] { rays.remove(); }});
  // Each hop starts 16 above the body's own place and drops back to it.
  who.body.from({.y = who.body.y() - hopHeight, .time = hopTime, .iterations = hops});
  status_.emitter(services().json.jsonToTable("particle/lvUp.json", "particle/img/ring_5656.png"), who.ground)
      .setAlpha(ringsAlpha);

  // Taken before the first tween moves the number. It swells and rises until 400, waits, and from
  // 600 to 1000 shrinks back to this height.
  const double rest = who.number.y();
  who.number.to({.y = rest - swellRise, .scale = swellScale, .time = swellTime, .easing = Easing::outExpo});
  who.number.to(
      {.y = rest, .scale = 1, .time = swellTime, .delay = shrinkDelay, .easing = Easing::outBounce});

  heading().update(Heading::Kind::money, Heading::Motion::bounce);
  play(SystemSound::magicCure);
}

void QueenScene::onHpUp() {
  if (const auto refusal = rules::checkRaiseQueenHP(cont())) return notice(*refusal);
  const auto onYes = [this] {
    // The purchase can still refuse after the question has been answered; then nothing is redrawn
    // or celebrated.
    if (const auto refusal = rules::raiseQueenHP(cont())) return notice(*refusal);
    redraw();
    celebrate(fortress_, Color::green);
  };
  ask(str::queenHPUp, onYes, {.img = view().image(sheet::scene["icon_maxHP_4040"])});
}

void QueenScene::onBuyKame() {
  if (const auto refusal = rules::checkReleaseKamehameha(cont())) return notice(*refusal);
  ask(str::queenModKame, [this] {
    if (const auto refusal = rules::releaseKamehameha(cont())) return notice(*refusal);
    // Set before redraw(), which reads it to show the mark.
    variables().isKamehamehaNewMark = true;
    services().tabBar.initGetMark();
    redraw();
    celebrate(stand_, Color::konjiki);
  });
}

void QueenScene::onModKame() {
  heading().hide();
  // Once the player goes to watch, the mark has done its work, and the next time this screen is
  // built it starts without it.
  variables().isKamehamehaNewMark = false;
  leave(to::ModKamehameha{});
}

}  // namespace pelloran
