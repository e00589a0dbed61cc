// The sound device, as Audio drives it. Files are named by their full paths.
#pragma once

#include <string>

namespace pelloran {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void load(const std::string& file) = 0;
  virtual void unload(const std::string& file) = 0;
  // Replaces whatever the channel plays. The music channel streams its file.
  virtual void play(int channel, const std::string& file, bool loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void setPaused(int channel, bool isPaused) = 0;
  virtual void setVolume(int channel, double volume) = 0;
};

}  // namespace pelloran
