#include "platform/sdl/Mixer.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>

#include "platform/Log.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Limiter.h"
#include "platform/sdl/Sdl.h"

namespace pelloran {
namespace {

constexpr int sampleRate = 44100, stereo = 2, bufferFrames = 1024;
constexpr int endlessly = -1;

// Without a sound card ALSA prints its own lines on the console before SDL gives up on it; the game says
// in one line that it plays in silence. A process keeps a library that it has opened, so the handler
// holds when SDL opens ALSA in turn.
void saySilently(const char*, int, const char*, int, const char*, ...) {}

void quietenAlsa() {
  using ErrorHandler = decltype(&saySilently);
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(saySilently);
  }
}

class Mixer : public AudioOutput {
 public:
  // It mixes in floats, so that a loud moment reaches the limiter unclipped.
  Mixer()
      : isOpen_(audio_ &&
                Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, bufferFrames, nullptr, 0) == 0) {
    if (!isOpen_) return;
    Mix_AllocateChannels(Audio::lastChannel + 1);
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
          static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
        },
        &limiter_);
  }

  ~Mixer() override {
    if (!isOpen_) return;
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
  }

  bool isOpen() const { return isOpen_; }

  void load(const std::string& file) override { chunkOf(file); }
  void unload(const std::string& file) override { chunks_.erase(file); }

  void play(int channel, const std::string& file, bool loops) override {
    if (channel == Audio::musicChannel) {
      music_.reset(Mix_LoadMUS(file.c_str()));
      if (music_) Mix_PlayMusic(music_.get(), endlessly);
    } else if (Mix_Chunk* chunk = chunkOf(file)) {
      Mix_PlayChannel(channel, chunk, loops ? endlessly : 0);
    }
  }

  void stop(int channel) override {
    if (channel == Audio::musicChannel) return music_.reset();
    Mix_HaltChannel(channel);
  }

  void setPaused(int channel, bool isPaused) override {
    if (channel == Audio::musicChannel) return isPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
    isPaused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  void setVolume(int channel, double volume) override {
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
    channel == Audio::musicChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
  }

 private:
  Mix_Chunk* chunkOf(const std::string& file) {
    const auto [entry, isNew] = chunks_.try_emplace(file);
    if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
    if (isNew && !entry->second) warn("cannot read the sound " + file);
    return entry->second.get();
  }

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  Limiter limiter_;
  bool isOpen_;
  std::map<std::string, SdlOwner<Mix_Chunk, Mix_FreeChunk>> chunks_;
  SdlOwner<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<AudioOutput> openMixer() {
  quietenAlsa();
  auto mixer = std::make_unique<Mixer>();
  if (mixer->isOpen()) return mixer;
  warn("no sound device: playing in silence");
  return nullptr;
}

}  // namespace pelloran
