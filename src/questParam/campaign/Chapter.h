// The level design, as it is written down. The quest records and the catalogue are both made from it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "questParam/QuestParam.h"

namespace pelloran {

// A field that the player has to drag to see all of.
inline constexpr double wideField = g::CW * 1.5;

struct CampaignStage {
  int questMoney;
  ChangeWave changeWave;
  Waves wave;
};

struct Chapter {
  std::string_view viewName;
  std::vector<int> unLocking;
  std::optional<std::string_view> banner;  // the picture on a boss's row
  QuestParam battle;                       // what all its stages share
  std::vector<CampaignStage> stages;
};

std::vector<Chapter> earlyChapters();  // 1 to 9
std::vector<Chapter> lateChapters();   // 10 to 19

// Both halves, chapter 1 first.
std::span<const Chapter> campaign();

}  // namespace pelloran
