/*
 * Prepares the outside ad services: a button that opens a web page, and two functions that start a
 * facility and hand it to the caller.
 */
#include "gen/ad/outsideAds.h"

#include "buildSettings.h"
#include "gen/catalog/g.h"
#include "gen/catalog/sys.h"
#include "gen/widget/buttons.h"

namespace pelloran {
namespace {

constexpr Point wallButtonAt{g::CW - 80, g::CH - 20};

void openWall(Platform& platform) {
  const Sys system = sys(platform.facts);
  // Checked at each tap, so in other languages the button does nothing.
  if (system.lang != "ja") return;
  platform.openURL(system.isIOS() ? buildSettings::iosAdWall : buildSettings::androidAdWall);
}

}  // namespace

// The button keeps a reference to `platform`, which must outlive it.
AdWall::AdWall(Platform& platform, Sounds& sounds)
    : button_(sheetButton(sounds, platform.stage.root(), "wall_def_16040", wallButtonAt,
                          [&platform] { openWall(platform); })) {
  hide();
}

AdFacility AdsPlugin::init(Network network) {
  AdFacility facility;
  if (network == Network::admob) {
    facility.init("admob", buildSettings::adUnitId);
  } else {
    facility.init("iads", buildSettings::packageId);
  }
  return facility;
}

AdFacility AppWallPlugin::init() {
  AdFacility facility;
  // Account and key travel as one string joined by a colon, and this comes before either
  // `prepare`.
  facility.init("appWall", std::string(buildSettings::adAccountId) + ':' + buildSettings::adApiKey);
  facility.prepare("appWall");
  facility.prepare("interstitial");
  return facility;
}

}  // namespace pelloran
