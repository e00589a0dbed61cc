// Plays the game's sounds by name. One of two catalogues is in memory at a time, the menus' or the
// battle's, and a sound of the other one is passed over in silence.
#pragma once

#include <optional>

#include "gen/catalog/soundNames.h"
#include "platform/audio/Audio.h"

namespace pelloran {

struct Setting;

class Sounds {
 public:
  enum class Catalogue { sound_system, sound_quest };

  // Nothing is loaded yet.
  explicit Sounds(Audio& audio) : audio_(audio) {}

  // Stops every effect and replaces the catalogue in memory. The music plays on.
  void load(Catalogue catalogue);
  std::optional<Catalogue> loaded() const { return loaded_; }

  // The player's two switches. They act at once, also on what is playing.
  void apply(const Setting& setting);

  std::optional<Voice> play(SystemSound sound);
  std::optional<Voice> play(QuestSound sound);
  // The press of a button, which both catalogues hold.
  void click();
  std::optional<Voice> playLooping(SystemSound sound);
  // Harmless when the sound has ended or never began.
  void stop(std::optional<Voice> voice);
  void stopEffects() { audio_.stopEffects(); }

  // Loops until stopped, replacing the music before.
  void playMusic(Bgm music);
  void pauseMusic() { audio_.pauseMusic(); }
  void resumeMusic() { audio_.resumeMusic(); }
  void stopMusic() { audio_.stopMusic(); }

 private:
  Audio& audio_;
  std::optional<Catalogue> loaded_;
};

}  // namespace pelloran
