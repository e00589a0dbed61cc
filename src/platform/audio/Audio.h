// 32 channels, numbered from 1. The first streams music; effects take the first free one of the rest.
// With no audio device everything works alike, in silence.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/motion/Clock.h"

namespace pelloran {

class AudioOutput;
class Files;

// One playing of an effect. It never names a later sound that took its channel.
struct Voice {
  int channel = 0;
  std::uint64_t serial = 0;
};

class Audio {
 public:
  static constexpr int musicChannel = 1, firstEffectChannel = 2, lastChannel = 32;

  // `output` is null when there is no device.
  Audio(const Files& files, const Clock& clock, AudioOutput* output);
  // A device connected later is told each channel's volume, so that a silenced channel stays silent.
  void setOutput(AudioOutput* output);

  // Paths lie within the resource directory. An effect is loaded by `load` or when first played.
  void load(std::string_view path);
  // Also stops it wherever it plays.
  void dispose(std::string_view path);

  // Nothing when no channel is free or the file is unreadable.
  std::optional<Voice> play(std::string_view path);
  std::optional<Voice> playLooping(std::string_view path);
  void stop(Voice voice);
  bool isPlaying(Voice voice) const;
  void stopEffects();

  // Loops until stopped, replacing the music before.
  void playMusic(std::string_view path);
  void pauseMusic();
  void resumeMusic();
  void stopMusic();
  // The path of the music that is playing or paused; empty when there is none.
  const std::string& music() const { return channels_[musicChannel].path; }
  bool isMusicPaused() const { return isMusicPaused_; }

  // From 0 to 1. It lasts, and acts on what the channel is playing now.
  void setVolume(int channel, double volume);
  double volume(int channel) const { return channels_.at(channel).volume; }

  // Hears the path of every sound that starts on a channel whose volume is not 0.
  std::function<void(std::string_view path)> onAudible;

  // For the platform's own use: holds every sound where it is.
  void setSuspended(bool isSuspended);

 private:
  struct Channel {
    double volume = 1;
    std::string path;
    std::uint64_t serial = 0;
    double endsAt = 0;  // on the clock
  };

  std::string fileOf(std::string_view path) const;
  std::optional<double> lengthOf(std::string_view path);
  std::optional<Voice> start(std::string_view path, bool loops);
  Voice sound(int channel, std::string_view path, double length);
  bool isBusy(int channel) const;
  void silence(int channel);

  const Files& files_;
  const Clock& clock_;
  AudioOutput* output_;
  std::array<Channel, lastChannel + 1> channels_;
  std::map<std::string, std::optional<double>, std::less<>> lengths_;  // ms; absent: unreadable
  std::uint64_t lastSerial_ = 0;
  bool isMusicPaused_ = false;
};

}  // namespace pelloran
