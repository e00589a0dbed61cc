// What the game makes of the system's facts.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace pelloran {

struct Sys {
  std::string platform;     // "Android" or "iPhone OS"
  std::string orientation;  // "landscape", whichever way up
  std::string model;
  std::string lang;  // "ja" or "en"

  bool isIOS() const { return platform == "iPhone OS"; }
};

inline Sys sys(const SystemFacts& facts) {
  const bool isLandscape = facts.orientation.find("landscape") != std::string::npos;
  const bool isJapanese = facts.language == "ja" || facts.language == "日本語" || facts.language == "1041";
  return {facts.platformName, isLandscape ? "landscape" : facts.orientation, facts.model,
          isJapanese ? "ja" : "en"};
}

}  // namespace pelloran
