#include "bench/busyBattle.h"

#include <numeric>

#include "bench/Rig.h"
#include "bench/measuring.h"
#include "defenseGame/deck/DeckBar.h"
#include "questParam/quests.h"

namespace pelloran::bench {
namespace {

constexpr int simulatedFrames = 9000, drawnFrames = 900;
constexpr int framesBeforeShot = 60;
constexpr int longestLull = 3000;  // frames

// No late stage has both the largest wave and weather, so this one takes them from two.
QuestParam busyQuest() {
  QuestParam quest = questParam("12_3");
  const QuestParam& late = questParam("18_5");
  quest.satanCharaType = late.satanCharaType;
  quest.wave = {late.wave.back()};
  quest.changeWave.reset();
  return quest;
}

class BusyBattle : public Rig {
 public:
  BusyBattle() {
    setDeck({"mintJoo", "shake2", "hakkaame2", "itotoshiG", "pegsilAct3"});
    trainToTheLimit();
    // As quick and as tough as can be, but too weak to thin the wave before it has all come out.
    for (auto& [id, fighter] : cont().chara) fighter.PW = g::lowestAllyDefPower;
    cont().queen.kamehamehaType = "100_bakugekiki2";
    embed(quest_);
  }

  // Plays on, unmeasured, until the next frame is a busy one. A battle that has thinned is begun again.
  void reachBusyFrame() {
    takeSounds();
    for (int frames = 0; !isBusy(); ++frames) {
      if (frames > longestLull) throw DriverError("the battle does not get busy");
      if (game().result() || (hasFilled_ && !isFull())) {
        embed(quest_);
        hasFilled_ = false;
      }
      for (const auto& slot : game().level().deck().slots()) {
        if (!slot->runningType() && !slot->isDeath()) sendOut(slot->id());
      }
      tick();
      if (!isFull()) continue;
      hasFilled_ = true;
      if (!pad().isEnabled()) pad().firePad();  // without waiting for the gauge
    }
  }

 private:
  LaunchPad& pad() { return game().level().launchPad(); }
  bool isFull() {
    return field().fieldAllies.size() == g::charaDeckTotal &&
           field().fieldEnemies.size() == quest_.wave.front().size();
  }
  bool isBusy() { return !game().result() && isFull() && pad().isEnabled(); }

  const QuestParam quest_ = busyQuest();
  bool hasFilled_ = false;
};

void measureSimulation(BusyBattle& battle) {
  double spent = 0;
  for (int frame = 0; frame < simulatedFrames; ++frame) {
    battle.reachBusyFrame();
    spent += timeOf([&] { battle.tick(); });
  }
  report("simulation_vs_real_time", simulatedFrames * 1000.0 / framesPerSecond / spent, 0);
}

void measureFrames(BusyBattle& battle) {
  Offscreen& screen = battle.screen();
  std::vector<double> frames;
  double floor = 0;
  int mostCalls = 0;
  for (int frame = 0; frame < drawnFrames; ++frame) {
    battle.reachBusyFrame();
    frames.push_back(timeOf([&] {
      battle.tick();
      battle.draw();
    }));
    floor += timeOf([&] { screen.replay(); });
    mostCalls = std::max(mostCalls, screen.drawCalls());
  }
  report("frame_vs_floor", std::accumulate(frames.begin(), frames.end(), 0.0) / floor, 2);
  report("frame_median_ms", percentile(frames, 0.5));
  report("frame_p99_ms", percentile(frames, 0.99));
  report("draw_calls", mostCalls, 0);
}

}  // namespace

void measureBusyBattle() {
  BusyBattle battle;
  measureSimulation(battle);
  measureFrames(battle);
}

void shootBusyBattle(const std::string& file) {
  BusyBattle battle;
  for (int frame = 0; frame < framesBeforeShot; ++frame) {
    battle.reachBusyFrame();
    battle.tick();
  }
  battle.shot(file);
}

}  // namespace pelloran::bench
