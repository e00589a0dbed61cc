// The inner works of emitters. A particle is only its birth and a seed: where it is follows from its
// age when it is drawn, so particles that nobody sees cost next to nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/NodeState.h"
#include "platform/particle/ParticleSettings.h"

namespace pelloran {

struct Particle {
  double born, lifespan;  // seconds, on the emitter's own time
  std::uint64_t seed;
  Affine source;  // the emitter's pose at the birth
};

struct ParticlePose {
  Point at;
  Extent size;
  double rotation;
  ParticleColour colour;
};

ParticlePose poseOf(const Particle& particle, double time, const ParticleSettings& settings);

struct EmitterState : NodeState {
  explicit EmitterState(ParticleSettings particleSettings)
      : NodeState(NodeKind::emitter), settings(std::move(particleSettings)) {}
  bool covers(Point) const override { return false; }
  void release() override;

  ParticleSettings settings;
  std::shared_ptr<const PictureFile> texture;
  std::vector<Particle> particles;
  double time = 0;       // seconds it has been awake and not paused
  double startedAt = 0;  // on `time`
  std::int64_t thrown = 0;
  bool isEmitting = false, isPaused = false, isAwake = false;
};

// The emitters that have something to do.
class Particles {
 public:
  explicit Particles(const Clock& clock) : clock_(clock) {}

  void wake(std::shared_ptr<EmitterState> emitter);
  void update();

 private:
  void emit(EmitterState& emitter);

  const Clock& clock_;
  std::vector<std::shared_ptr<EmitterState>> awake_;
  std::uint64_t lastSeed_ = 0;
};

}  // namespace pelloran
