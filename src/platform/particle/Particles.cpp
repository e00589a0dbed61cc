/*
 * Throws particles and works out how each one looks at a given time. Starting an emitter puts it
 * on a list of awake ones; the update advances their clocks, adds the births that are due and
 * drops the particles whose time is up. Nothing else about a particle is stored or moved: its pose
 * is computed afresh from its seed and age. An emitter that is paused or has nothing left leaves
 * the list until it is woken again.
 */
#include "platform/particle/Particles.h"

#include "platform/display/StageState.h"
#include "platform/particle/Emitter.h"

namespace pelloran {
namespace {

// The particles' own random source (SplitMix64): one seed always gives the same throws.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed * 0xd1342543de82ef95) {}

  // From 0 up to but not including 1: the top 53 bits of the mixed number, as many as a double
  // holds exactly, are scaled by 2 to the power -53.
  double fraction() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
  }
  double around(double value, double variance) { return value + variance * (2 * fraction() - 1); }

 private:
  std::uint64_t state_;
};

// With three colours and a life of 0.75 the place is 1.5, halfway from the second to the third. At
// a life of 1 the index is already the last one, so its successor is held to the last as well.
ParticleColour colourAt(double life, const std::vector<ParticleColour>& colours) {
  if (colours.empty()) return {};
  const double place = life * static_cast<double>(colours.size() - 1);
  const auto index = static_cast<size_t>(place);
  const ParticleColour &from = colours[index], &to = colours[std::min(index + 1, colours.size() - 1)];
  const double t = place - static_cast<double>(index);
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

struct Flight {
  Point offset, velocity;
};

// The exact solution, not a sum of small steps, so the path does not depend on the frame rate.
// With drag the velocity nears gravity / drag: gravity 100 and drag 2 give 50, and a particle
// launched at rest has reached about 32 after half a second. No drag needs its own formula, as the
// other divides by it.
Flight flightAfter(double age, Point launch, Point gravity, double drag) {
  if (drag <= 0) return {launch * age + gravity * (age * age / 2), launch + gravity * age};
  const Point terminal = gravity * (1 / drag);
  const double left = std::exp(-drag * age);
  return {terminal * age + (launch - terminal) * ((1 - left) / drag), terminal + (launch - terminal) * left};
}

}  // namespace

ParticlePose poseOf(const Particle& particle, double time, const ParticleSettings& s) {
  constexpr double turn = 2 * std::numbers::pi;
  const double age = time - particle.born, life = std::clamp(age / particle.lifespan, 0.0, 1.0);
  // `emit` draws the lifespan from the seed itself; the inverted seed keeps the first draw here
  // from repeating that one. The draws below must keep their order, since adding or moving one
  // changes what those after it yield.
  Dice dice(~particle.seed);

  const Point source{dice.around(s.sourcePosition.x, s.sourcePositionVariance.x),
                     dice.around(s.sourcePosition.y, s.sourcePositionVariance.y)};
  const double angle = toRadians(dice.around(s.angle, s.angleVariance));
  const Point launch = Point{std::cos(angle), std::sin(angle)} * dice.around(s.speed, s.speedVariance);
  const Flight flight = flightAfter(age, launch, s.gravity, s.drag);
  ParticlePose pose{.at = source + flight.offset, .colour = colourAt(life, s.colours)};
  // Drawn even when there is no sway, so that turning sway on leaves the other random values as
  // they were.
  const double swayPhase = dice.fraction();
  if (s.sway != 0 && s.swayPeriod > 0)
    pose.at.x += s.sway * std::sin(turn * (swayPhase + age / s.swayPeriod));

  // A variance of 4 on a start size of 16 gives a factor from 0.75 to 1.25, which scales the end
  // size too.
  const double proportion = s.startSize > 0 ? dice.around(1, s.sizeVariance / s.startSize) : 1;
  // Halfway through life an ease of 2 has done 0.75 of the change, and an ease of 0.5 about 0.29.
  const double growth = 1 - std::pow(1 - life, s.sizeEase);
  const double width =
      std::max(0.0, proportion * std::lerp(s.startSize, s.endSize.value_or(s.startSize), growth));
  pose.size = {width, width * s.aspect};

  pose.rotation = dice.around(s.rotation, s.rotationVariance);
  pose.rotation += dice.around(s.spin, s.spinVariance) * age;
  if (s.alignToMotion) {
    // A particle without velocity has no heading of its own, so it takes its launch angle.
    const bool isStill = flight.velocity == Point{};
    pose.rotation += toDegrees(isStill ? angle : std::atan2(flight.velocity.y, flight.velocity.x));
  }
  if (!s.palette.empty()) {
    const auto& dye = s.palette[static_cast<size_t>(dice.fraction() * static_cast<double>(s.palette.size()))];
    pose.colour = {pose.colour.r * dye.r, pose.colour.g * dye.g, pose.colour.b * dye.b,
                   pose.colour.a * dye.a};
  }
  return pose;
}

// With no particles and no emission, the next update takes the emitter off the awake list.
void EmitterState::release() {
  texture.reset();
  particles = {};
  isEmitting = false;
}

void Particles::wake(std::shared_ptr<EmitterState> emitter) {
  // The flag keeps an emitter from being listed twice, which would advance its time twice a frame.
  // It stays set when a pause and a start fall between two updates.
  if (!std::exchange(emitter->isAwake, true)) awake_.push_back(std::move(emitter));
}

void Particles::update() {
  for (const auto& emitter : awake_) {
    if (!emitter->isPaused) {
      emitter->time += clock_.frameTime() / 1000;
      if (emitter->isEmitting) emit(*emitter);
      // This follows `emit`, so prewarmed particles that have already outlived their time go at
      // once.
      std::erase_if(emitter->particles,
                    [&](const Particle& p) { return emitter->time >= p.born + p.lifespan; });
    }
    emitter->isAwake = !emitter->isPaused && (emitter->isEmitting || !emitter->particles.empty());
  }
  std::erase_if(awake_, [](const auto& emitter) { return !emitter->isAwake; });
}

void Particles::emit(EmitterState& emitter) {
  const ParticleSettings& s = emitter.settings;
  // An endless emitter of 20 particles that live 2 seconds throws one every 0.1 seconds. A burst
  // spreads its count over its duration instead.
  const double interval = s.duration.value_or(s.particleLifespan) / std::max(s.maxParticles, 1);
  // An interval of 0 without a duration also counts as a burst; otherwise the loop below would
  // never end.
  const bool isBurst = s.duration || interval <= 0;
  if (emitter.thrown == 0)
    emitter.startedAt = emitter.time - (s.prewarm && !isBurst ? s.particleLifespan : 0);

  const Affine source = emitter.toParent();
  for (;; ++emitter.thrown) {
    if (s.maxParticles <= 0 || (isBurst && emitter.thrown >= s.maxParticles)) break;
    // Births are reckoned from the count and not from the frames, so a slow frame catches up with
    // the right spacing.
    const double born = emitter.startedAt + interval * static_cast<double>(emitter.thrown);
    if (born > emitter.time) return;
    const double lifespan = Dice(++lastSeed_).around(s.particleLifespan, s.particleLifespanVariance);
    emitter.particles.push_back({born, lifespan, lastSeed_, source});
  }
  emitter.isEmitting = false;
}

void Emitter::start() const {
  auto* emitter = static_cast<EmitterState*>(live());
  if (!emitter) return;
  if (!std::exchange(emitter->isPaused, false)) {
    emitter->isEmitting = true;
    // A restart counts its births from zero again, but particles still in the air are kept.
    emitter->thrown = 0;
  }
  stage().state().particles.wake(std::static_pointer_cast<EmitterState>(state()));
}

void Emitter::stop() const {
  auto* emitter = static_cast<EmitterState*>(live());
  if (!emitter) return;
  // A paused emitter is not updated, so it is resumed first; otherwise its particles would hang
  // where they are.
  if (emitter->isPaused) start();
  emitter->isEmitting = false;
}

void Emitter::pause() const {
  if (auto* emitter = static_cast<EmitterState*>(live())) emitter->isPaused = true;
}

int Emitter::particleCount() const {
  return live() ? static_cast<int>(static_cast<EmitterState*>(live())->particles.size()) : 0;
}

}  // namespace pelloran
