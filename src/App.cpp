/*
 * Connects the game to its platform: building the app loads the saved game, hooks up the system's
 * events and sets a timer that leads to the movie scene. After that, control comes in through
 * callbacks, and both a suspend and the exit dialog's callback write the save. The callbacks and
 * the timer hold a pointer to the app, so the destructor has to undo them.
 */
#include "App.h"

#include "gen/catalog/str.h"
#include "imageSheet/sheets.h"
#include "platform/Log.h"
#include "platform/native/Alert.h"
#include "scene/screens.h"
#include "script/rules/goals.h"
#include "script/rules/initData.h"

namespace pelloran {
namespace {

constexpr double openingDelay = 1000;

void traceScreenSize(Extent pixels) {
  trace("screen: height " + std::to_string(static_cast<int>(pixels.height)) + ", width " +
        std::to_string(static_cast<int>(pixels.width)) + ", ratio " +
        std::to_string(pixels.height / pixels.width));
}

}  // namespace

App::App(Platform& platform)
    : services_(platform,
                {.save = {.initData = [&platform] { return rules::initData(platform.now()); },
                          .fitsCatalogues = rules::fitsCatalogues},
                 .isGetMarkDue =
                     [this, &platform] { return rules::isGetMarkDue(services_.cont(), platform.now()); },
                 .buildScreen =
                     [this](const Destination& destination, Group view) {
                       return buildScreen(services_, destination, std::move(view));
                     }}) {
  traceScreenSize(platform.pixelSize());
  platform.keepScreenAwake();
  platform.random.seed(platform.now());
  loadSavedGame();

  // Hooked up after the save is loaded, so that a suspend cannot write out a game that has not
  // been read yet.
  platform.onApplicationEvent = [this](ApplicationEvent event) { onApplicationEvent(event); };
  if (platform.facts.platformName == "Android")
    platform.onKey = [this](KeyEvent event) { return onKey(event); };

  platform.stage.loadAhead(sheet::all());
  services_.sounds.load(Sounds::Catalogue::sound_system);
  services_.sounds.apply(services_.saver.get().setting);
  opening_ =
      platform.stage.root().after(openingDelay, [this] { services_.navigator.gotoScene(to::Movie{}); });
}

App::~App() {
  // The scenes go first, while the services they were built with still exist.
  services_.platform.scenes.clear();
  services_.platform.onApplicationEvent = nullptr;
  services_.platform.onKey = nullptr;
  opening_.cancel();
}

void App::loadSavedGame() {
  if (services_.saver.load() == Saver::Loaded::damaged) {
    showAlert(services_.platform.stage,
              {.title = str::missingDataAlertTitle, .message = str::missingDataAlert, .buttons = {"OK"}});
  }
  // Runs whatever the load reported, a damaged save included.
  services_.heading.updateAll();
}

void App::onApplicationEvent(ApplicationEvent event) {
  if (event != ApplicationEvent::suspend) return;
  services_.saver.save();
  if (services_.executePauseBtn) services_.executePauseBtn();
}

bool App::onKey(KeyEvent event) {
  if (event.key != Key::back) return false;
  // A press returns true and sets the flag; the release takes it back and may open the exit
  // question. A release whose press was not seen here finds the flag false, asks nothing and
  // returns false.
  const bool wasDown = std::exchange(isBackKeyDown_, event.isDown);
  if (event.isDown) return true;
  if (wasDown && services_.isBackKeyOK && !services_.dialogs.isShow()) askToExit();
  return wasDown;
}

void App::askToExit() {
  services_.dialogs.ask(str::exitAlert, [this] {
    services_.saver.save();
    services_.platform.requestExit();
  });
}

}  // namespace pelloran
