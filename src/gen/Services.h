// What lasts for the whole run and every screen and battle shares: the saved game, the sounds, the
// way to other screens and the permanent layers of the stage. App owns it and hands it down.
#pragma once

#include "gen/ad/AdInterstitial.h"
#include "gen/catalog/Json.h"
#include "gen/catalog/Sounds.h"
#include "gen/chrome/Dialogs.h"
#include "gen/chrome/Door.h"
#include "gen/chrome/Heading.h"
#include "gen/chrome/Spinner.h"
#include "gen/chrome/TabBar.h"
#include "gen/navigation/Navigator.h"
#include "gen/navigation/SceneVariables.h"
#include "gen/save/Saver.h"
#include "platform/Platform.h"

namespace pelloran {

struct Services {
  // What only the rules and the screens know.
  struct Content {
    Saver::Content save;
    std::function<bool()> isGetMarkDue;
    Navigator::Builder buildScreen;
  };

  // Lays down the permanent layers, with the spinner turning. The saved game is not read yet.
  Services(Platform& platform, Content content);
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Cont& cont() { return saver.cont(); }

  Platform& platform;
  Saver saver;
  Sounds sounds;
  Json json;  // the particle files
  Navigator navigator;
  SceneVariables variables;
  Ad_v2 ads;
  Dialogs dialogs;

  // Bottom to top, above the screens.
  Heading heading;
  TabBar tabBar;
  Door door;
  AdInterstitial interstitial;
  Spinner spinner;

  // Whether the back key may ask to end the app: not in the opening, a battle or the ending.
  bool isBackKeyOK = false;
  // Set by a quest battle while it runs; called when the app is suspended.
  Callback executePauseBtn;
};

}  // namespace pelloran
