/*
 * Runs the settings screen: sound switches, data reset and the ways to the tutorial, the review
 * page and the mail form. The switches come from a table of pointers to Setting members, and their
 * pictures are redrawn from the saved setting after each change. Changes to the saved game are run
 * through behindSpinner, except for the review mark.
 */
#include "scene/setting/SettingScene.h"

#include "gen/catalog/appURL.h"
#include "gen/catalog/str.h"
#include "script/rules/goals.h"

namespace pelloran {
namespace {

constexpr std::string_view panelPicture = "img/scene_back/setting_460170.png";
constexpr Point panelAt{g::CW / 2, 111};
constexpr double left = 148, middle = 284, right = 420;
constexpr double upperRow = 80, lowerRow = 156;

struct Switch {
  bool Setting::*flag;
  std::string_view on, off;
  Point at;
};

// Drawing and switching both go by this table, so another switch needs only a row here.
constexpr Switch switches[] = {
    {&Setting::SE, "se_on_def_11840", "se_off_def_11840", {left, upperRow}},
    {&Setting::BGM, "bgm_on_def_11840", "bgm_off_def_11840", {middle, upperRow}},
};

}  // namespace

SettingScene::SettingScene(Services& services, Group view) : Screen(services, view) {
  view.image(panelPicture, panelAt);
  switches_ = view.group();
  drawSwitches();
  button("dataReset_def_11840", {right, upperRow}, [this] { onDataReset(); });
  button("tutorial_def_11840", {left, lowerRow}, [this] { showOverlay(to::Tutorial{}); });
  button("review_def_11840", {middle, lowerRow}, [this] { onReview(); });
  button("mailForm_def_11840", {right, lowerRow},
         [&services] { services.platform.composeMail(feedbackMail()); });
}

void SettingScene::drawSwitches() {
  // The switches have a group of their own, so they can be redrawn without touching the other
  // buttons.
  switches_.removeChildren();
  for (const Switch& each : switches) {
    const Image picture = switches_.image(sheet::btn[setting().*each.flag ? each.on : each.off], each.at);
    onTap(picture, [this, flag = each.flag] { onSwitch(flag); });
  }
}

void SettingScene::onSwitch(bool Setting::*flag) {
  play(SystemSound::click);
  behindSpinner([this, flag] {
    // The flag is flipped first, since both the sounds and the pictures are brought up to date
    // from it.
    setting().*flag = !(setting().*flag);
    sounds().apply(setting());
    drawSwitches();
  });
}

void SettingScene::onDataReset() {
  ask(str::isReset, [this] { behindSpinner([this] { resetData(); }); });
}

// The setting and the tutorial flag are copied before the reset, because both live in the data
// being reset, and written back afterwards. If the reset fails, the function returns before it
// touches the lists, the heading or the tab bar.
void SettingScene::resetData() {
  const Setting keptSetting = setting();
  const bool hasSeenTutorial = cont().isFirstTutorialView;
  if (!services().saver.reset()) return notice(str::resetFailed, {}, {.size = DialogSize::small});
  setting() = keptSetting;
  cont().isFirstTutorialView = hasSeenTutorial;

  // A fresh game, but the lists keep the pages and sort orders the player chose.
  variables() = {.lists = variables().lists};
  heading().updateAll();
  services().tabBar.initGetMark();
  notice(str::doReset, {}, {.size = DialogSize::small});
}

void SettingScene::onReview() {
  Platform& platform = services().platform;
  platform.openURL(appURL(platform.facts.platformName).review);
  // The mission is marked once the page has been requested, whether or not a review is written.
  rules::mark(cont(), rules::Mission::review);
}

}  // namespace pelloran
