/*
 * Plays one long session and reports its slowest frame, the time to build two screens, and the
 * memory used. The screens are visited first, so that slowest_frame_ms comes from them alone; then
 * 200 battles follow in the same process, and the memory is read at set points among them. One
 * Sitting serves throughout, so whatever it holds on to adds up.
 */
#include "bench/longPlay.h"

#include <fstream>

#include "bench/Rig.h"
#include "bench/measuring.h"
#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "support/destinations.h"
#include "support/savedGames.h"

namespace pelloran::bench {
namespace {

constexpr const char* stages[] = {"1_1", "3_3", "5_1", "7_3", "10_1", "12_3", "13_5", "16_5", "18_5", "19_1"};
constexpr int settledBattles = 20, allBattles = 200;
constexpr int framesOnAScreen = 20, timedVisits = 5;
constexpr int framesBetweenDraws = 150;  // of a battle; drawing them all would take an hour
constexpr int longestBattle = 9000;      // frames

// "VmRSS:" is the memory in use, and "VmHWM:" the most there has been.
double megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  // Goes word by word: the number follows the name of the field, so "VmRSS: 20480 kB" gives 20.
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("cannot read the memory in use");
}

class Sitting : public Rig {
 public:
  Sitting() { cont() = fullGame(platform().now()); }

  // Gives the time of its longest tick, which is the one that builds it.
  double visit(const Destination& destination) {
    Navigator& navigator = services().navigator;
    if (isOverlay(destination)) {
      // An overlay is shown on top of a scene, so a fixed one is entered first.
      enter(to::Library{});
      navigator.showOverlay(destination);
    } else {
      navigator.gotoScene(destination);
    }
    double longestTick = 0;
    for (int frame = 0; frame < framesOnAScreen; ++frame) {
      const double ticking = timeOf([this] { tick(); });
      longestTick = std::max(longestTick, ticking);
      // The drawing counts for the slowest frame, but not for the longest tick that is returned.
      noteFrame(ticking + timeOf([this] { draw(); }));
    }
    return longestTick;
  }

  // Of a screen that has been shown before: the middle one of a few visits.
  double buildingTime(const Destination& destination) {
    std::vector<double> times(timedVisits);
    for (double& time : times) {
      // Goes elsewhere first, so that each visit arrives from another screen. The time covers the
      // ticks in visit alone, not this detour.
      enter(to::Chara{});
      services().sounds.load(Sounds::Catalogue::sound_system);
      time = visit(destination);
    }
    return percentile(times, 0.5);
  }

  void visitEveryScreen() {
    for (Destination destination : everyDestination()) {
      std::visit([this](auto& place) { giveSubject(place); }, destination);
      visit(destination);
    }
  }

  // To the result panel.
  void fight(const std::string& stage) {
    start(stage);
    for (int frames = 0; !playOut(framesBetweenDraws); frames += framesBetweenDraws) {
      if (frames > longestBattle) throw DriverError("the battle of " + stage + " does not end");
      draw();
    }
    wait(2 * g::resultDelay);
    draw();
    takeSounds();
  }

  double slowestFrame() const { return slowestFrame_; }

 private:
  void noteFrame(double time) { slowestFrame_ = std::max(slowestFrame_, time); }

  // Chosen for places without an overload of their own, which are left as they are; a plain
  // function is preferred to this template.
  void giveSubject(auto&) {}
  void giveSubject(to::SelectedDandK& screen) { screen.quest = {1, stages[0], stages[0]}; }
  void giveSubject(to::Game& screen) { screen = {stages[0], cont().queen.kamehamehaType}; }
  void giveSubject(to::CharaInfo& screen) { screen.selectedCharaOrgId = cont().deck.at(1).at(1); }
  void giveSubject(to::LibraryCharaInfo& screen) { screen.charaType = allyAssetParam().front().charaType; }
  void giveSubject(to::LibraryItemInfo& screen) { screen.itemType = itemParam().front().itemType; }

  double slowestFrame_ = 0;
};

}  // namespace

void measureLongPlay() {
  Sitting game;
  game.visitEveryScreen();
  // Read before buildingTime, whose visits would count towards it as well.
  report("slowest_frame_ms", game.slowestFrame());
  report("roster_build_ms", game.buildingTime(to::EquipComp{}));
  report("battle_build_ms", game.buildingTime(to::Game{"18_5", game.cont().queen.kamehamehaType}));

  game.setDeck({"mintJoo", "shake2", "hakkaame2", "kappamaki2", "suzume"});
  game.trainToTheLimit();
  double settled = 0;
  for (int battles = 1; battles <= allBattles; ++battles) {
    // Goes round the ten stages: battles 1, 11 and 21 are all fought on "1_1".
    game.fight(stages[(battles - 1) % std::size(stages)]);
    // One round is over here, so each stage has been played once.
    if (battles == std::size(stages)) report("peak_rss_mb", megabytes("VmHWM:"));
    // The growth reported at the end counts from here, after two rounds, and so covers the
    // remaining 180 battles.
    if (battles == settledBattles) settled = megabytes("VmRSS:");
  }
  report("rss_growth_mb", megabytes("VmRSS:") - settled, 2);
}

}  // namespace pelloran::bench
