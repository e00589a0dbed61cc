/*
 * Draws a fighter's card and keeps its state between commands. An empty runningType_ means that
 * the fighter rests, and only then does regenerate() give back HP. command() sets the type and
 * closes the slot to further orders; rest() clears the type and opens it again. Death is a
 * separate flag that stops both commands and recovery.
 */
#include "defenseGame/deck/DeckSlot.h"

#include <algorithm>

#include "charaBoneParam/Figure.h"
#include "charaBoneParam/cast.h"
#include "gen/Services.h"
#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"

namespace pelloran {
namespace {

constexpr Point shadowAt{0, 7};
constexpr Point recoveryAt{0, 4};
constexpr Point paramBackBottom{0, 45};
constexpr Extent paramBackSize{109.6, 34};
constexpr Point namePlateAt{-50.3, 14};
constexpr double nameWidth = 40;
constexpr Point barAt{-50, 27};
constexpr Extent barSize{100, 16};
constexpr Point badgeAt{-20, -4};
constexpr double hopHeight = 20;
// Inside the card's frame, around the slot's centre. A figure that would stand out is drawn smaller.
constexpr Bounds figureRoom{-54, -43, 54, 47};

constexpr Rgb silhouette{0, 0, 0};
constexpr Rgb deadGrey{0.5, 0.5, 0.5};
constexpr double mostRecovered = 100;  // HP at a time

struct CommandLook {
  std::string_view badge;
  Rgb back;
  QuestSound sound;
};

constexpr CommandLook lookOf(RunningType type) {
  if (type == RunningType::running) return {"r_running_4824", Color::tenshoku, QuestSound::nyupo};
  if (type == RunningType::stop) return {"r_stop_4824", Color::arazome, QuestSound::paka};
  return {"r_retreat_4824", Color::yamabuki, QuestSound::syupi};
}

// In passes: the faster a fighter walks, the sooner it recovers.
constexpr int recoveryRefreshCountInterval(int speed) { return 12 + (g::highestAllySpeed - speed) / 50; }

// The scale that brings every side of `drawn` within the room, about the figure's own x and its feet.
double fittingScale(Bounds drawn, double originX) {
  // A reach of 60 in a room of 54 gives 0.9. One that fits, or is zero or negative, gives 1, which
  // also avoids dividing by zero.
  const auto shrink = [](double room, double reach) {
    return reach > room && reach > 0 ? room / reach : 1.0;
  };
  // The tightest side decides. Height is measured up from the feet: with the bottom at 40 there is
  // room for 83, so a figure 100 high gets at most 0.83.
  return std::min({shrink(originX - figureRoom.left, originX - drawn.left),
                   shrink(drawn.bottom - figureRoom.top, drawn.height()),
                   shrink(figureRoom.right - originX, drawn.right - originX)});
}

}  // namespace

DeckSlot::DeckSlot(Services& services, Group view, int id, const AllyOrgParam& fighter)
    : services_(services),
      view_(std::move(view)),
      id_(id),
      fighter_(fighter),
      HP_(fighter.param.maxHP.value_or(0)) {
  const CharaTypeParam& param = fighter.param;
  makeShadow(view_, shadowAt, param);
  deckChara_ = Bone(view_, getCharaType(param.charaType), param.deckChara);
  deckChara_.setColor(param.color);
  // The bounds come in stage coordinates, while figureRoom is around the slot's centre, so the
  // centre is taken off each side.
  const Point slotCentre = view_.toStage();
  const Bounds drawn = deckChara_.stageBounds();
  const Bounds reach{drawn.left - slotCentre.x, drawn.top - slotCentre.y, drawn.right - slotCentre.x,
                     drawn.bottom - slotCentre.y};
  // Shrinking about the figure's origin would lift its feet, so restY_ makes up for it. With y 10,
  // the bottom at 40 and a scale of 0.9, restY_ is 13, and the feet are again at 13 + 27 = 40.
  restScale_ = fittingScale(reach, param.deckChara.x);
  // Still on its feet, over its shadow.
  restY_ = param.deckChara.y + (reach.bottom - param.deckChara.y) * (1 - restScale_);
  deckChara_.setScale(restScale_);
  deckChara_.setY(restY_);
  // Measured without it: an item may stand out, as it does on the field.
  if (fighter.equipment_itemType) equipmentItem_ = deckChara_.wear(*fighter.equipment_itemType);
  recovery_ = view_.emitter(services.json.jsonToTable("particle/recovery.json", softParticle), recoveryAt);
  recovery_.stop();
  // Comes after the figure so that the plate, the bar and the name lie over it.
  buildCard();
}

void DeckSlot::buildCard() {
  const std::optional<int> maxHP = fighter_.param.maxHP;
  view_.image(sheet::world["deckTapZone_11394"]);
  paramBack_ = view_.roundedRect(paramBackBottom, paramBackSize, 2, {.anchor = Anchor::bottom, .alpha = 0.8});
  // A fighter without maxHP is a bomb: it gets no bar, and its name plate is red.
  if (maxHP) bar_ = HPBar(view_, hitPointBar(barAt, barSize, HP_, HP_));
  view_.image(sheet::gen["rRect_name_4212"], namePlateAt,
              {.anchor = Anchor::topLeft, .tint = maxHP ? Color::nameBackBlue : Color::bombNameBackRed});
  squeezedText(view_, fighter_.name, namePlateAt + Point{1, 6},
               {.size = 7, .bold = true, .anchor = Anchor::left}, nameWidth);
}

void DeckSlot::command(RunningType type) {
  // Only leaving rest clears the count, so a fighter that comes home waits the full interval
  // before its first recovery.
  if (!runningType_) recoveryRefreshCount_ = 0;
  runningType_ = type;
  isEnabled_ = false;

  const CommandLook look = lookOf(type);
  paramBack_.setTint(look.back);
  runningTypeImg_ = view_.image(sheet::world[look.badge], badgeAt);
  services_.sounds.play(look.sound);
  if (type == RunningType::running) hop();
}

void DeckSlot::hop() const {
  // Starts from the resting place and scale, not the present ones, so a hop that cuts into another
  // does not add to it.
  deckChara_.setY(restY_ - hopHeight);
  deckChara_.setScale(1.2 * restScale_);
  deckChara_.to({.y = restY_, .scale = restScale_, .time = g::btnUITransTime});
}

void DeckSlot::setHP(double HP) {
  // An unchanged value leaves the bar alone, which matters for a bomb: it has none, and its HP
  // stays at 0 as long as 0 is passed.
  if (HP != HP_) bar_.update(HP);
  HP_ = HP;
}

void DeckSlot::rest() {
  runningType_.reset();
  runningTypeImg_.remove();
  paramBack_.setTint({});
  isEnabled_ = true;
}

void DeckSlot::markDead() {
  // Must come first, because rest() clears the tint that is set below. It also enables the slot,
  // but isDeath_ still makes the deck refuse it.
  rest();
  isDeath_ = true;
  paramBack_.setTint(deadGrey);
  deckChara_.setColor(silhouette);
  equipmentItem_.setTint(silhouette);
}

void DeckSlot::regenerate() {
  if (runningType_ || isDeath_ || !fighter_.param.maxHP) return;
  const double maxHP = *fighter_.param.maxHP;
  // The count is tested before it is raised. At 100 below the top speed the interval is 14, so
  // from a count of 0 the 16th pass heals, and then every 15th until HP is full.
  if (recoveryRefreshCount_ > recoveryRefreshCountInterval(fighter_.param.speed) && HP_ < maxHP) {
    // A tenth of the maximum, up to 100: 50 for a maximum of 500, but 100 for 3000. The outer min
    // stops 480 of 500 at 500.
    setHP(std::min(maxHP, HP_ + std::min(maxHP / 10, mostRecovered)));
    recovery_.start();
    services_.sounds.play(QuestSound::magic_charge001);
    recoveryRefreshCount_ = 0;
  }
  ++recoveryRefreshCount_;
}

}  // namespace pelloran
