// What an emitter throws, as read from a JSON object whose keys are the names below. Every key is
// optional. A point is written [x, y] and a colour [r, g, b, a]. Times are in seconds, lengths in
// content units and angles in degrees, clockwise from the right (-90 is up). Each particle takes its
// value plus a random share, from -1 to 1, of the matching variance.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace pelloran {

struct ParticleColour {
  double r = 1, g = 1, b = 1, a = 1;
};

struct ParticleSettings {
  std::string textureFileName;
  // True leaves the particles behind in the emitter's parent when the emitter moves.
  bool absolutePosition = false;
  int maxParticles = 1;
  double particleLifespan = 1, particleLifespanVariance = 0;
  // A burst throws `maxParticles` over this time (0: all at once) and ends. Absent: the emitter runs
  // until stopped, keeping `maxParticles` alive.
  std::optional<double> duration;
  // An endless emitter starts as though it had already run for one lifespan.
  bool prewarm = false;

  Point sourcePosition, sourcePositionVariance;
  double angle = -90, angleVariance = 0;
  double speed = 0, speedVariance = 0;  // a second
  Point gravity;                        // a second, each second
  double drag = 0;                      // the speed falls to 1/e in 1/drag seconds
  double sway = 0, swayPeriod = 1;      // side to side, like a falling petal

  double startSize = 16;
  std::optional<double> endSize;  // absent: stays as it started
  double sizeVariance = 0;        // of the start size; the end size keeps the proportion
  double sizeEase = 1;            // above 1 does most of the change early, below 1 late
  double aspect = 1;              // height over width
  double rotation = 0, rotationVariance = 0;
  double spin = 0, spinVariance = 0;  // a second
  bool alignToMotion = false;         // adds the heading to the rotation

  std::vector<ParticleColour> colours;  // spread evenly over a particle's life
  std::vector<ParticleColour> palette;  // each particle is also multiplied by one of these
  double additive = 0;                  // 0 paints over what is behind, 1 adds light to it
};

// Nothing when the text is not JSON, or a key is unknown or of the wrong type.
std::optional<ParticleSettings> parseParticleSettings(std::string_view json);

}  // namespace pelloran
