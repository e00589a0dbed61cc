/*
 * One table of five screens gives the tabs their pictures and their destinations. Its order must
 * match `Home`, because `homeOf` and `setSelected` turn positions into tabs and back. A press lays
 * the blocker and asks for the new screen; nothing here lifts it again, so whoever completes the
 * change calls `setEnabled(true)`.
 */
#include "gen/chrome/TabBar.h"

#include "gen/widget/ScreenCover.h"
#include "imageSheet/sheets.h"

namespace pelloran {
namespace {

constexpr double shownY = g::CH - 118;
constexpr double hiddenY = g::CH + 2;
// Within the bar.
constexpr Bounds tabArea{0, 12, g::CW, 68};
constexpr Point badgeAt{140, 40};

struct HomeTab {
  std::string name;
  Destination destination;
};

// In the order of TabBar::Home.
std::vector<HomeTab> homeTabs() {
  return {{"quest", to::Quest{}},
          {"chara", to::Chara{}},
          {"queen", to::Queen{}},
          {"gacha", to::Gacha{}},
          {"setting", to::Setting{}}};
}

Group makeBar(const Group& parent) {
  Group bar = parent.group({0, hiddenY});
  bar.image(sheet::tabBar["back_576122"], {g::CW / 2, 0}, {.anchor = Anchor::top});
  return bar;
}

}  // namespace

// The members are built in the order the header declares them, and the tabs and badge need `bar_`
// to exist. The press handlers keep `this`, so the bar must not be moved once built.
TabBar::TabBar(const Group& parent, Sounds& sounds, Navigator& navigator, std::function<bool()> isGetMarkDue)
    : sounds_(sounds),
      navigator_(navigator),
      isGetMarkDue_(std::move(isGetMarkDue)),
      bar_(makeBar(parent)),
      tabs_(bar_, tabArea, makeTabs()),
      badge_(bar_.image(sheet::gen["get_3424"], badgeAt, {.alpha = 0})),
      blocker_(ScreenCover(parent)) {
  setEnabled(true);
}

std::optional<TabBar::Home> TabBar::homeOf(SceneId id) {
  // Counting starts at 1 as `Home` does: the queen's screen is the third entry and gives 3,
  // `Home::queen`.
  for (int number = 1; const HomeTab& tab : homeTabs()) {
    if (idOf(tab.destination) == id) return static_cast<Home>(number);
    ++number;
  }
  return std::nullopt;
}

void TabBar::show(bool isAnimated) const { moveTo(shownY, isAnimated); }

void TabBar::hide(bool isAnimated) const { moveTo(hiddenY, isAnimated); }

void TabBar::setSelected(Home tab) { tabs_.setSelected(static_cast<int>(tab)); }

std::vector<Tab> TabBar::makeTabs() {
  std::vector<Tab> tabs;
  for (const HomeTab& tab : homeTabs()) {
    tabs.push_back({.defaultFrame = sheet::tabBar[tab.name + "_def_7856"],
                    .overFrame = sheet::tabBar[tab.name + "_over_7856"],
                    .onPress = [this, destination = tab.destination] {
                      // The blocker comes down before the request, so a second tab cannot be
                      // pressed while the first is being followed.
                      setEnabled(false);
                      navigator_.gotoScene(destination, transition::floatingUp);
                      sounds_.click();
                    }});
  }
  return tabs;
}

void TabBar::moveTo(double y, bool isAnimated) const {
  // Needed even without animation, or an older slide would carry the bar off again.
  bar_.cancelTweens();
  if (!isAnimated) return bar_.setY(y);
  bar_.to({.y = y, .time = g::sceneEffectTime, .easing = Easing::outExpo});
}

}  // namespace pelloran
