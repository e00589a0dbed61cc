/*
 * Measures the built sound files, and one battle mixed from them, against shared levels in dB.
 * Apart from three fixed paths, the files are found by having the game play its sounds and asking
 * the platform what it was given. Whatever has to repeat goes through expectSeamless. The battle
 * test notes when each sound becomes audible, adds the recordings together at those times and
 * compares the sum before and after the Limiter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Recording.h"
#include "gen/catalog/Sounds.h"
#include "platform/audio/Limiter.h"
#include "support/Arena.h"

namespace pelloran {
namespace {

constexpr double musicLoudness = -25.5, headroom = -2;  // dB

// The end of a loop leads into its start like any other moment: with no hole, and no sharper a bend in
// the wave than those just before it.
void expectSeamless(Samples loop) {
  constexpr size_t side = samplesIn(20);
  // Holds the last 20 ms followed by the first 20 ms, so the join lies at index side.
  std::vector<float> seam(loop.end() - side, loop.end());
  seam.insert(seam.end(), loop.begin(), loop.begin() + side);
  EXPECT_GT(softestOf(seam, 5), loudnessOf(loop) - 30);

  // Measures how far the wave departs from a straight line, which gives 0. The steps are of 2
  // because left and right alternate, so that one channel is compared with itself.
  const auto bendAt = [&](size_t i) { return std::abs(seam[i] - 2 * seam[i - 2] + seam[i - 4]); };
  float usual = 0;
  for (size_t i = 4; i < side; ++i) usual = std::max(usual, bendAt(i));
  // The first left and the first right sample after the join, each measured against two from
  // before it.
  EXPECT_LE(std::max(bendAt(side), bendAt(side + 1)), 1.5 * usual);
}

class SoundFiles : public testing::Test, public Arena {
 protected:
  Sounds& sounds() { return services().sounds; }

  std::vector<float> read(const std::string& path) {
    return readRecording(platform().files.resourcePath(path).value());
  }

  template <class Name>
  void playUpTo(Name last) {
    // Relies on the enum running from 0 to last without a gap.
    for (int name = 0; name <= static_cast<int>(last); ++name) {
      EXPECT_TRUE(sounds().play(static_cast<Name>(name))) << "no file for sound " << name;
    }
  }

  std::set<std::string> effectPaths() {
    sounds().load(Sounds::Catalogue::sound_system);
    playUpTo(SystemSound::piiii_okiku);
    sounds().load(Sounds::Catalogue::sound_quest);
    playUpTo(QuestSound::book_stack);
    // The lists and the door play these by path.
    std::set<std::string> paths{"sound_system/bun.wav", "sound_system/pera.wav", "sound_system/fusuma.wav"};
    for (const std::string& path : takeSounds()) paths.insert(path);
    return paths;
  }
};

TEST_F(SoundFiles, EveryEffectStartsAtOnceStandsAboveTheMusicAndEndsCleanly) {
  std::set<std::vector<float>> seen;
  for (const std::string& path : effectPaths()) {
    SCOPED_TRACE(path);
    const std::vector<float> recording = read(path);
    const Samples effect = recording;
    // Fails when two paths hold the very same recording.
    EXPECT_TRUE(seen.insert(recording).second);
    EXPECT_LT(peakOf(effect), headroom);
    // Something must be heard within the first 10 ms, so a file with silence in front fails.
    EXPECT_GT(peakOf(effect.first(samplesIn(10))), -36);
    // That is from -23.5 to -9.5 dB for the loudest 30 ms.
    EXPECT_NEAR(loudestOf(effect, 30), musicLoudness + 9, 7);
    EXPECT_LT(effect.size(), samplesIn(3000));
    // This one has to loop, so it is held to a smooth join; the others must begin and end close to
    // silence, or they would click.
    if (path.ends_with("garapon.wav")) {
      expectSeamless(effect);
    } else {
      EXPECT_LT(peakOf(effect.first(2)), -50);
      EXPECT_LT(peakOf(effect.last(samplesIn(1))), -50);
    }
  }
}

TEST_F(SoundFiles, EveryPieceIsAsLoudAsTheOthersAndLoopsOnItsLastBeat) {
  const struct {
    Bgm name;
    double beats, tempo;
  } pieces[] = {{Bgm::hanamatsuri, 136, 120},
                {Bgm::ninjutu, 208, 152},
                {Bgm::sennin, 128, 126},
                {Bgm::da, 128, 105},
                {Bgm::yukyunotokie, 96, 80}};
  for (const auto& piece : pieces) {
    sounds().playMusic(piece.name);
    SCOPED_TRACE(platform().audio.music());
    const std::vector<float> music = read(platform().audio.music());
    // For example, 136 beats at 120 a minute last 68 seconds, and the file may differ from that by
    // 1 ms.
    EXPECT_NEAR(music.size(), samplesIn(60000 * piece.beats / piece.tempo), samplesIn(1));
    EXPECT_LT(peakOf(music), headroom);
    EXPECT_NEAR(loudnessOf(music), musicLoudness, 1.5);
    EXPECT_GT(softestOf(music, 1000), musicLoudness - 15);
    expectSeamless(music);
  }
}

TEST_F(SoundFiles, ABusyBattleNeitherClipsNorLeansOnTheLimiter) {
  setDeck({"sankaku", "hato", "pinkDen", "paseriChan", "suzume"});
  trainToTheLimit();
  // Has to follow trainToTheLimit, which would raise the power again.
  for (auto& [id, fighter] : cont().chara) fighter.PW = 60;  // so that it takes many blows
  const Clock& clock = platform().stage.clock();
  const double began = clock.now();
  std::map<std::string, std::vector<size_t>> starts;
  platform().audio.onAudible = [&](std::string_view path) {
    // Times are kept as positions in the mix. samplesIn gives an even number, so left stays on
    // left when the sounds are added.
    starts[std::string(path)].push_back(samplesIn(clock.now() - began));
  };
  start("19_1");
  playOut(30 * 60);
  wait(5000);
  // The callback refers to local variables, and the platform outlives them.
  platform().audio.onAudible = {};
  // Makes sure that the battle was busy enough for the levels below to mean something.
  ASSERT_GT(starts["sound_quest/explosion001.wav"].size(), 60u);

  std::vector<float> mix(samplesIn(clock.now() - began));
  for (const auto& [path, times] : starts) {
    const std::vector<float> sound = read(path);
    for (const size_t at : times) {
      // A sound that rings on past the end of the mix is cut there.
      for (size_t i = 0; i < sound.size() && at + i < mix.size(); ++i) mix[at + i] += sound[i];
    }
  }
  // The limiter works in place, so the unlimited mix is kept for comparison.
  std::vector<float> heard = mix;
  Limiter().process(heard);
  EXPECT_LT(peakOf(heard), 0);
  // Turning the mix down further, or for longer, would be heard as pumping.
  EXPECT_LT(peakOf(mix) - peakOf(heard), 6);
  EXPECT_LT(loudnessOf(mix) - loudnessOf(heard), 1);
}

}  // namespace
}  // namespace pelloran
