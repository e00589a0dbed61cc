/*
 * Plays one lottery draw from the drum to the prize. The constructor looks up the prize and draws
 * the drum; then onDial, once the drag has wound it up, or turn() leads through beginTurn() to
 * throwBall(). From there each step starts the next when its tween completes: the ball lands, the
 * flash covers the screen, reveal() swaps the ball for the prize, the flash fades and onRevealed
 * is called. beginTurn() removes the dial, so a drum is turned only once.
 */
#include "scene/gacha/Garagara.h"

#include "charaBoneParam/Figure.h"
#include "gen/catalog/Color.h"
#include "gen/widget/ScreenCover.h"
#include "gen/widget/icons.h"
#include "gen/widget/ornaments.h"
#include "script/RainContainer.h"

namespace pelloran {
namespace {

// From the axle.
constexpr Point landingSpot{260, 74};
constexpr Point frontAt{0, -9};
constexpr Point promptAt{0, -94};
constexpr double dialRadius = 92;
constexpr double hubRadius = 24;  // so near the axle a finger has no steady angle
constexpr double ballPeak = -70;
constexpr double joltScale = 1.4;

// From the landing spot.
constexpr Point restingAt{0, -20};  // of the ball, and of an item
constexpr Point nameAt{0, -100};
constexpr Extent namePadding{20, 6};
constexpr Extent shadowSize{30, 10};
constexpr double prizeDrop = 60;

constexpr Point bannerAt{g::CW / 2, 58};

std::string_view ballOf(int rarity) {
  if (rarity == g::superRare) return "ball_rainbow_4040";
  return rarity == g::rare ? "ball_red_4040" : "ball_yellow_4040";
}

// Now and then the drum itself gives a rare prize away.
std::string_view drawBody(int rarity, Random& random) {
  // Each call rolls anew, and only for a prize that is rare enough. Taking the ten numbers as
  // equally likely, a super rare prize gets the red body in 20 of 100 draws, the green one in 16
  // (a fifth of the other 80) and the plain one in 64.
  const auto isHinted = [&] { return random.between(1, 10) <= 2; };
  if (rarity == g::superRare && isHinted()) return "garagara_do_red_119119";
  if (rarity >= g::rare && isHinted()) return "garagara_do_green_119119";
  return "garagara_do_9797";
}

Image shadow(const Group& parent, Point at) {
  return parent.image(sheet::gen["shadow_4816"], at, {.size = shadowSize});
}

}  // namespace

Garagara::Garagara(Services& services, const Group& parent, Point at, rules::Drum kind, const OrgId& orgId,
                   Listener listener)
    : services_(services),
      kind_(kind),
      prize_(rules::prizeOf(services.cont(), kind, orgId)),
      listener_(std::move(listener)),
      view_(parent.group()),
      landing_(view_.group(at + landingSpot)),
      drum_(view_.group(at)),
      effects_(view_.group()),
      flash_(view_.rect(screenCentre, screenSize, {.alpha = 0})) {
  buildDrum();
}

void Garagara::buildDrum() {
  const ImageSheet& parts = sheet::garagara;
  drum_.image(parts["garagara_dodai_16281"], {}, {.anchor = Anchor::top});
  body_ = drum_.image(parts[drawBody(prize_.rarity, services_.platform.random)]);
  drum_.image(parts["garagara_front_5573"], frontAt, {.anchor = Anchor::top});
  handle_ = drum_.image(parts["garagara_handle_11247"]);

  prompt_ = drum_.group();
  prompt_.image(parts["mawasu_3721"], promptAt);
  prompt_.image(parts["rollingArrow_162162"]).to({.rotation = 45, .time = 500, .iterations = forEver});

  dial_ = drum_.circle({}, dialRadius, {.alpha = 0});
  // A fully transparent shape would get no touches without this.
  dial_.setHitTestable(true);
  dial_.onTouch([this](const Touch& touch) { return onDial(touch); });
  // Lies over the middle of the dial and swallows touches there, so a drag can start only between
  // 24 and 92 from the axle.
  drum_.circle({}, hubRadius, {.alpha = 0}).swallowTouches();
}

bool Garagara::onDial(const Touch& touch) {
  Sounds& sounds = services_.sounds;
  if (touch.phase == TouchPhase::began) {
    dial_.takeFocus();
    drag_.emplace(drum_.toStage(), touch.at);
    rattle_ = sounds.playLooping(SystemSound::garapon);
  } else if (!drag_) {
    return false;  // the finger came down somewhere else
  } else if (touch.phase == TouchPhase::moved) {
    const double angle = body_.rotation() + drag_->moveTo(touch.at);
    body_.setRotation(angle);
    handle_.setRotation(angle);
    if (drag_->isWoundUp()) turnByHand();
  } else {
    drag_.reset();
    sounds.stop(rattle_);
  }
  return true;
}

void Garagara::turnByHand() {
  beginTurn();
  body_.from({.scale = joltScale, .time = 200});
  const TweenParam swing{.rotation = body_.rotation() + 20, .time = 200, .easing = Easing::outExpo};
  body_.to(swing);
  handle_.to(swing);
  throwBall();
  // beginTurn() has removed the dial, so the end of this drag does not reach onDial, and the
  // rattle has to be stopped here.
  services_.sounds.stop(rattle_);
  services_.sounds.play(SystemSound::nyupo);
}

void Garagara::turn() {
  beginTurn();
  rattle_ = services_.sounds.play(SystemSound::garapon);
  // The angle is absolute: if a drag broken off early has left the body at 50 degrees, it turns
  // 670 more. As 720 is two full turns, it ends upright either way.
  TweenParam spin{.rotation = 720, .time = 1000, .easing = Easing::inOutExpo};
  body_.to(spin);
  spin.onComplete = [this] {
    services_.sounds.stop(rattle_);
    services_.sounds.play(SystemSound::nyupo);
  };
  handle_.to(spin);
  // Half of the spin's 1000, where its easing is fastest.
  view_.after(500, [this] {
    body_.from({.y = -20, .scale = joltScale, .time = 300});
    throwBall();
  });
}

void Garagara::beginTurn() {
  dial_.remove();
  prompt_.remove();
  listener_.onTurned();
}

void Garagara::throwBall() {
  flight_ = drum_.group();
  flight_.toBack();
  const Image shade = shadow(flight_, landingSpot);
  shade.setVisible(false);

  const Image ball = flight_.image(sheet::gacha[ballOf(prize_.rarity)]);
  ball.to({.rotation = 1080, .time = 800});
  ball.to({.x = landingSpot.x, .time = 500, .easing = Easing::outCirc});
  ball.to({.y = ballPeak, .time = 500, .easing = Easing::outExpo});
  // Counted from the throw, the ball goes up and across until 500 and falls until 1000 to y 74 -
  // 20 = 54. The flash then waits 200 and rises for 200, so reveal() runs at 1400.
  ball.to({.y = (landingSpot + restingAt).y,
           .time = 500,
           .delay = 500,
           .easing = Easing::outBounce,
           .onStart = [shade] { shade.setVisible(true); },
           .onComplete =
               [this] {
                 flash_.to({.alpha = 1, .time = 200, .delay = 200, .onComplete = [this] { reveal(); }});
               }});
}

void Garagara::reveal() {
  flight_.remove();
  // The rays go into landing_ before the prize and its name, and so lie behind them.
  if (prize_.rarity >= g::rare) celebrate();
  showPrize();
  showName();
  flash_.to({.alpha = 0,
             .time = 800,
             .delay = 500,
             .onStart = [this] { services_.sounds.play(SystemSound::roll); },
             .onComplete = listener_.onRevealed});
}

void Garagara::celebrate() {
  addRadiation(landing_, {}, prize_.rarity);
  effects_.image(sheet::gacha[prize_.rarity == g::rare ? "rare_18164" : "rareSuper_39674"], bannerAt);
  RainContainer(effects_, services_.json, {.fall = rainfall::confetti}).start();
}

void Garagara::showPrize() {
  Node prize;
  if (kind_ == rules::Drum::chara) {
    const Figure figure(landing_, {}, prize_.type);
    figure.bone.setAction(services_.json);
    figure.bone.walk();
    prize = figure.body;
  } else {
    shadow(landing_, {});
    prize = ItemIcon(landing_, prize_.type, restingAt, false);
  }
  // Starts 60 higher and sinks for 2000, while the flash has faded after 1300, so onRevealed comes
  // before the prize is at rest.
  prize.from({.y = prize.y() - prizeDrop, .time = 2000});
}

// On a slip of paper, which keeps it legible over the rays.
void Garagara::showName() {
  const Text name = landing_.text(prize_.typeName, nameAt,
                                  {.size = 12, .bold = true, .colour = Color::black, .anchor = Anchor::top});
  // The text is made first because the slip takes its size from it: a name 60 by 14 gets a slip 80
  // by 20, which covers the text until toFront().
  const Extent slip{name.width() + namePadding.width, name.height() + namePadding.height};
  landing_.roundedRect(nameAt + Point{0, name.height() / 2}, slip, 4, {.tint = Color::white})
      .setStroke(1.5, Color::akani);
  name.toFront();
}

}  // namespace pelloran
