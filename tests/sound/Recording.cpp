/*
 * Reads a WAV file into floats and measures its level in dB. readRecording doubles mono into
 * stereo, so that the measuring functions work on the interleaved pairs that samplesIn counts. The
 * loudest and softest stretches come from running loudnessOf over windows of equal length.
 */
#include "Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace pelloran {
namespace {

// The plain header that SoX writes.
struct WavHeader {
  // These 20 bytes cover everything before the encoding. The later fields fall on their natural
  // boundaries, so the struct has no padding and matches the 44 bytes of the header.
  char riff[20];
  std::uint16_t encoding, channels;
  std::uint32_t rate, bytesASecond;
  std::uint16_t bytesAFrame, bits;
  char data[4];
  std::uint32_t bytes;
};

std::vector<double> loudnessByStretch(Samples samples, double ms) {
  const size_t stretch = std::min(samplesIn(ms), samples.size());
  std::vector<double> levels;
  // Windows overlap by half, so a short burst or hole on the edge of one lies inside the next.
  for (size_t at = 0; at + stretch <= samples.size(); at += stretch / 2) {
    levels.push_back(loudnessOf(samples.subspan(at, stretch)));
  }
  return levels;
}

}  // namespace

std::vector<float> readRecording(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  WavHeader header{};
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  if (header.rate != 44100 || header.bits != 16 || std::string_view(header.data, 4) != "data") {
    throw std::runtime_error("not a 16-bit WAV at 44.1 kHz: " + file);
  }
  std::vector<std::int16_t> stored(header.bytes / 2);
  in.read(reinterpret_cast<char*>(stored.data()), header.bytes);

  const size_t copies = header.channels == 1 ? 2 : 1;
  std::vector<float> samples(stored.size() * copies);
  // For mono, stored[0] fills samples 0 and 1, the left and right of the first moment.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(stored[i / copies]) / 32768;
  return samples;
}

double peakOf(Samples samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return 20 * std::log10(peak);
}

double loudnessOf(Samples samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  // The energy is already squared, hence 10 here where peakOf has 20.
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

double loudestOf(Samples samples, double ms) { return std::ranges::max(loudnessByStretch(samples, ms)); }
double softestOf(Samples samples, double ms) { return std::ranges::min(loudnessByStretch(samples, ms)); }

}  // namespace pelloran
