/*
 * Plays either the opening or the ending, decided once at construction by whether the player came
 * from a battle. The opening is a chain: each picture's fade-out calls showPicture() for the next
 * index, and running past the table leads to the title. The ending fades in a landscape, rolls a
 * tall picture over it and then offers two buttons. Both ways out allow the back key again.
 */
#include "scene/opening/MovieScene.h"

#include "gen/catalog/Color.h"
#include "gen/catalog/appURL.h"
#include "gen/widget/ScreenCover.h"

namespace pelloran {
namespace {

constexpr char movieTag[] = "movie";
// Ten larger than the screen each way, so the centred black reaches 5 past each edge.
constexpr Extent blackSize{g::CW + 10, g::CH + 10};
constexpr double middle = g::CW / 2;

// The opening.
constexpr Point versionAt{12, g::CH - 2};
constexpr Point skipAt{g::CW - 44, g::CH - 17};
constexpr Transition toTitle = Transition::crossFade(g::sceneEffectTime + 800);

// The steps run one after the other, and hold counts from the end of the fade-in. The foreword
// thus takes 0 + 1600 + 3200 + 800 = 5600, and a nextHero picture 0 + 400 + 1400 + 200 = 2000.
struct Pace {
  double pause, fadeIn, hold, fadeOut;
  double startScale;
  bool isIntroduction;  // it snaps into place to the sound of clappers
};

constexpr Pace foreword{0, 1600, 3200, 800, 1, false};
constexpr Pace onceUponATime{1200, 400, 2400, 400, 1.6, false};
constexpr Pace firstHero{800, 400, 1400, 200, 1.6, true};
constexpr Pace nextHero{0, 400, 1400, 200, 1.6, true};

struct OpeningPicture {
  std::string_view path;
  Pace pace;
  int side = 0;  // -1 or 1: it comes from just left or right of the middle, and leaves for that edge
};

constexpr double sideOffset = 16;
constexpr OpeningPicture openingPictures[] = {
    {"img/movie/010_noKakin_568320.png", foreword},
    {"img/movie/020_aruhi_34080.png", onceUponATime},
    {"img/movie/100_kappamaki_598320.png", firstHero, -1},
    {"img/movie/110_pinkTsuke_598320.png", nextHero, 1},
    {"img/movie/120_fu_598320.png", nextHero, -1},
    {"img/movie/130_suppon_598320.png", nextHero, 1},
    {"img/movie/140_paseri_598320.png", nextHero, -1},
    {"img/movie/150_shaganshi_598320.png", nextHero, 1},
    {"img/movie/160_sonotaIroiro_568320.png", nextHero},
};

// The ending.
constexpr double dawnTime = 1600;
constexpr double rollTime = 16000;
constexpr double bowTime = 500;
constexpr Point greetingTop{middle + 12, 4};
constexpr Point reviewAt{middle - 74, 287.5};
constexpr Point backAt{middle + 74, 287.5};

}  // namespace

MovieScene::MovieScene(Services& services, Group view)
    : Screen(services, view), isEnding_(services.navigator.cameFrom(to::Game::id)) {
  view.rect(screenCentre, blackSize, {.tint = pureBlack});
  if (isEnding_) {
    playEnding();
  } else {
    playOpening();
  }
}

// The ending is entered through the door that was shut for the battle, the opening from behind the
// spinner, so each has a different cover to lift.
void MovieScene::onShown() {
  if (isEnding_) {
    services().door.open();
  } else {
    services().spinner.stop();
  }
}

void MovieScene::playOpening() {
  // Pictures are swapped inside this group, which is made before the version text and the skip
  // button. Later pictures therefore stay beneath both.
  reel_ = view().group();
  version_ = view().text("version " + services().saver.get().appVersion, versionAt,
                         {.size = 14, .colour = Color::black, .anchor = Anchor::bottomLeft});
  showPicture(0);
}

// Shows one picture and arranges for its successor. An index equal to the table's size means that
// the last picture has gone, and index 1 is where the foreword ends and the story begins.
void MovieScene::showPicture(std::size_t index) {
  if (index == std::size(openingPictures)) return leaveForTitle();
  if (index == 1) startStory();

  const OpeningPicture& shown = openingPictures[index];
  const Pace& pace = shown.pace;
  reel_.removeChildren();
  const Image picture = reel_.image(shown.path, screenCentre + Point{shown.side * sideOffset, 0},
                                    {.alpha = 0, .scale = pace.startScale});
  // With side -1 the picture starts at middle - 16, settles at the middle and leaves for x 0; with
  // side 1 it leaves for the full width, g::CW. With side 0 it stays in the middle and just fades.
  const TweenParam out{.x = middle + shown.side * middle,
                       .alpha = 0,
                       .time = pace.fadeOut,
                       .delay = pace.hold,
                       .tag = movieTag,
                       .onComplete = [this, index] { showPicture(index + 1); }};
  // The fade-out is started by the end of the fade-in, so the two never compete for the picture's
  // position and alpha. Both carry movieTag, which lets a skip stop whichever is running.
  TweenParam in{.x = middle,
                .scale = 1,
                .alpha = 1,
                .time = pace.fadeIn,
                .delay = pace.pause,
                .tag = movieTag,
                .onComplete = [picture, out] { picture.to(out); }};
  if (pace.isIntroduction) {
    in.easing = Easing::outExpo;
    in.onStart = [this] { play(SystemSound::hyoshigi); };
  }
  picture.to(std::move(in));
}

// The foreword cannot be skipped.
void MovieScene::startStory() {
  version_.remove();
  button("skip_def_8834", skipAt, [this] { leaveForTitle(); });
  sounds().playMusic(Bgm::hanamatsuri);
}

void MovieScene::leaveForTitle() {
  // After a skip, a picture's tween may still be under way. Left alone, its onComplete would go on
  // to the next picture and in the end ask to leave a second time.
  services().platform.stage.tweens().cancel(movieTag);
  leave(to::Start{}, toTitle);
  services().isBackKeyOK = true;
}

void MovieScene::playEnding() {
  cont().isLastSceneView = true;
  sounds().playMusic(Bgm::yukyunotokie);

  const Group landscape = view().group();
  landscape.image("img/movie/ending_sky_568320.png", screenCentre);
  landscape.image("img/movie/ending_base_568320.png", screenCentre);
  const Image roll =
      view().image("img/movie/ending_roll_380324.png", {middle, g::CH}, {.anchor = Anchor::top});
  landscape.from({.alpha = 0, .time = dawnTime});
  // The roll hangs by its top edge, starting at the bottom of the screen and ending a full height
  // above the top, so it passes completely through. Its delay equals dawnTime, so it sets off as
  // the landscape has finished fading in.
  roll.to({.y = -roll.height(), .time = rollTime, .delay = dawnTime, .onComplete = [this] { takeBow(); }});
}

void MovieScene::takeBow() {
  const Group bow = view().group();
  bow.image("img/movie/ending_aisatsu_362256.png", greetingTop, {.anchor = Anchor::top});
  button(bow, "review_def_14055", reviewAt,
         [&platform = services().platform] { platform.openURL(appURL(platform.facts.platformName).review); });
  button(bow, "backToGame_def_14055", backAt, [this] { backToGame(); });
  bow.from({.alpha = 0, .time = bowTime});
}

void MovieScene::backToGame() {
  heading().show();
  sounds().stopMusic();
  leave(to::Quest{});
  services().ads.show(AdSlot::banner_32050);
  services().isBackKeyOK = true;
}

}  // namespace pelloran
