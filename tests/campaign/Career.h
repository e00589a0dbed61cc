// One player's way through the campaign: stage after stage, growing stronger at the start of each chapter
// and after each defeat, and going back to an easier stage for money when that is not enough.
#pragma once

#include <map>

#include "campaign/Player.h"
#include "campaign/tactics.h"

namespace pelloran {

// What one chapter took, with the bonus stages and the replays of earlier ones.
struct ChapterLog {
  int battles = 0;
  int defeats = 0;
  int replays = 0;
  int bonusStages = 0;
  double seconds = 0;

  ChapterLog& operator+=(const ChapterLog& other);
};

class Career {
 public:
  explicit Career(Player& player) : player_(player) {}

  // Throws when a stage proves a wall.
  ChapterLog clearChapter(int chapter);

 private:
  struct StageNum {
    int chapter, stage;
  };

  void clearStage(StageNum at);
  void regroup();
  bool attempt(StageNum at, Temper temper = Temper::bold);
  bool playBattle(Temper temper);

  Player& player_;
  ChapterLog log_;
  std::map<double, StageNum> byPay_;  // the stages won, by the money that a second of each brought
  double sittingBegan_ = 0;
};

}  // namespace pelloran
