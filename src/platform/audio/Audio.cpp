/*
 * Plays music on one channel and effects on the others, and keeps the state of them all itself;
 * the output only follows and may be null. `start` looks for a free effect channel and `sound`
 * takes it, with a new serial that makes older `Voice`s of that channel stale. A sound whose
 * length cannot be read is not played.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/native/Files.h"

namespace pelloran {
namespace {

// As a length it marks a looping sound, whose channel stays busy until it is silenced.
constexpr double never = std::numeric_limits<double>::infinity();

std::uint32_t readLittleEndian(std::istream& in) {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(in.get() & 0xff) << shift;
  return value;
}

std::string readTag(std::istream& in) {
  std::string tag(4, ' ');
  in.read(tag.data(), 4);
  return tag;
}

// In ms. Channels are kept by the game's clock and not by the device, so that the same touches drop
// the same effects with any device or none.
std::optional<double> wavLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // The four bytes between the two tags hold a size, which is not needed here.
  if (readTag(in) != "RIFF" || readTag(in.seekg(8)) != "WAVE") return std::nullopt;
  double bytesASecond = 0;
  while (true) {
    const std::string tag = readTag(in);
    // The size must be read before `tellg`, so that `body` is the first byte after the chunk's
    // header.
    const std::streamoff size = readLittleEndian(in), body = in.tellg();
    // Running off the end of the file without finding the data ends the loop here.
    if (!in) return std::nullopt;
    // The byte rate comes after the format, channel count and sample rate, 8 bytes into the chunk.
    if (tag == "fmt ") bytesASecond = readLittleEndian(in.seekg(body + 8));
    // 88,200 bytes at 44,100 a second give 2000 ms.
    if (tag == "data" && bytesASecond > 0) return 1000 * static_cast<double>(size) / bytesASecond;
    // Chunks are padded to an even size: one of 5 bytes takes up 6.
    in.seekg(body + size + size % 2);
  }
}

}  // namespace

Audio::Audio(const Files& files, const Clock& clock, AudioOutput* output)
    : files_(files), clock_(clock), output_(output) {}

// Passes on the volumes set so far, but does not start sounds that are already under way.
void Audio::setOutput(AudioOutput* output) {
  output_ = output;
  for (int channel = musicChannel; output_ && channel <= lastChannel; ++channel) {
    output_->setVolume(channel, channels_[channel].volume);
  }
}

std::string Audio::fileOf(std::string_view path) const { return files_.resourcePath(path).value_or(""); }

std::optional<double> Audio::lengthOf(std::string_view path) {
  if (const auto known = lengths_.find(path); known != lengths_.end()) return known->second;
  const std::optional<double> length = wavLength(fileOf(path));
  if (!length) warn("cannot read the sound " + std::string(path));
  // Failures are remembered too, so an unreadable sound is warned of once.
  return lengths_[std::string(path)] = length;
}

void Audio::load(std::string_view path) {
  if (lengthOf(path) && output_) output_->load(fileOf(path));
}

void Audio::dispose(std::string_view path) {
  // `name` is a copy because `path` may point into a channel's own string, which `silence` clears.
  const std::string file = fileOf(path), name(path);
  for (int channel = musicChannel; channel <= lastChannel; ++channel) {
    if (channels_[channel].path == name) silence(channel);
  }
  if (output_) output_->unload(file);
}

std::optional<Voice> Audio::play(std::string_view path) { return start(path, false); }
std::optional<Voice> Audio::playLooping(std::string_view path) { return start(path, true); }

// When every effect channel is busy the new sound is dropped; none is cut off to make room.
std::optional<Voice> Audio::start(std::string_view path, bool loops) {
  const std::optional<double> length = lengthOf(path);
  for (int channel = firstEffectChannel; length && channel <= lastChannel; ++channel) {
    if (!isBusy(channel)) return sound(channel, path, loops ? never : *length);
  }
  return std::nullopt;
}

Voice Audio::sound(int channel, std::string_view path, double length) {
  Channel& state = channels_[channel];
  // The volume belongs to the channel and carries over from sound to sound.
  state = {state.volume, std::string(path), ++lastSerial_, clock_.now() + length};
  if (output_) output_->play(channel, fileOf(state.path), length == never);
  if (onAudible && state.volume > 0) onAudible(state.path);
  return {channel, state.serial};
}

// An effect that has run out keeps its path, so the time has to be checked as well.
bool Audio::isBusy(int channel) const {
  return !channels_[channel].path.empty() && clock_.now() < channels_[channel].endsAt;
}

bool Audio::isPlaying(Voice voice) const {
  return channels_.at(voice.channel).serial == voice.serial && isBusy(voice.channel);
}

void Audio::silence(int channel) {
  channels_[channel].path.clear();
  if (channel == musicChannel) isMusicPaused_ = false;
  if (output_) output_->stop(channel);
}

void Audio::stop(Voice voice) {
  // A stale `Voice` does nothing, so it cannot cut off a later sound on the same channel.
  if (isPlaying(voice)) silence(voice.channel);
}

void Audio::stopEffects() {
  for (int channel = firstEffectChannel; channel <= lastChannel; ++channel) silence(channel);
}

void Audio::playMusic(std::string_view path) {
  const std::string next(path);  // it may be `music()` itself
  stopMusic();
  if (lengthOf(next)) sound(musicChannel, next, never);
}

void Audio::pauseMusic() {
  // Without music there is nothing to pause, and the flag stays false.
  isMusicPaused_ = !music().empty();
  if (output_) output_->setPaused(musicChannel, isMusicPaused_);
}

void Audio::resumeMusic() {
  isMusicPaused_ = false;
  if (output_) output_->setPaused(musicChannel, false);
}

void Audio::stopMusic() { silence(musicChannel); }

void Audio::setVolume(int channel, double volume) {
  // `at` throws for a channel that does not exist, before the output hears of it.
  channels_.at(channel).volume = std::clamp(volume, 0.0, 1.0);
  if (output_) output_->setVolume(channel, channels_[channel].volume);
}

void Audio::setSuspended(bool isSuspended) {
  for (int channel = musicChannel; output_ && channel <= lastChannel; ++channel) {
    // Music that the game itself had paused stays paused after a resume.
    output_->setPaused(channel, isSuspended || (channel == musicChannel && isMusicPaused_));
  }
}

}  // namespace pelloran
