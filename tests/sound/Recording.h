// A built sound, read back to be measured.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace pelloran {

// Interleaved stereo from -1 to 1, as the mixer has it.
using Samples = std::span<const float>;

constexpr size_t samplesIn(double ms) { return 2 * static_cast<size_t>(ms * 44.1); }

// Throws unless the file is a 16-bit WAV at 44.1 kHz.
std::vector<float> readRecording(const std::string& file);

// All in dB below full scale.
double peakOf(Samples samples);
double loudnessOf(Samples samples);
// Of the loudest, and of the softest, stretch of that many ms.
double loudestOf(Samples samples, double ms);
double softestOf(Samples samples, double ms);

}  // namespace pelloran
