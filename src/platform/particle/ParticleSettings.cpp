/*
 * Turns JSON text into particle settings and refuses text that it does not fully understand. The
 * text is parsed into one object, each known key is read into its field and erased, and the result
 * counts only if nothing is left over. A missing key leaves the field's default in place.
 */
#include "platform/particle/ParticleSettings.h"

#include <nlohmann/json.hpp>

namespace pelloran {

using Json = nlohmann::json;

void from_json(const Json& json, Point& point) { point = {json.at(0), json.at(1)}; }

// `at` throws when the array is too short, and that ends the parse.
void from_json(const Json& json, ParticleColour& colour) {
  colour = {json.at(0), json.at(1), json.at(2), json.at(3)};
}

namespace {

// Takes each known key out of the object, so that what is left over is unknown.
struct Reader {
  Json unread;

  template <class Value>
  void operator()(const char* key, Value& value) {
    if (unread.contains(key)) unread.at(key).get_to(value);
    // `erase` throws on JSON that is not an object, so a bare number or an array is refused at the
    // first key.
    unread.erase(key);
  }
  // The value is made only when the key is there, which keeps "absent" apart from 0. The inner
  // call then sees a plain double, so it picks the template above, which also erases the key.
  void operator()(const char* key, std::optional<double>& value) {
    if (unread.contains(key)) (*this)(key, value.emplace());
  }
};

void readAll(Reader& read, ParticleSettings& s) {
  read("textureFileName", s.textureFileName);
  read("absolutePosition", s.absolutePosition);
  read("maxParticles", s.maxParticles);
  read("particleLifespan", s.particleLifespan);
  read("particleLifespanVariance", s.particleLifespanVariance);
  read("duration", s.duration);
  read("prewarm", s.prewarm);
  read("sourcePosition", s.sourcePosition);
  read("sourcePositionVariance", s.sourcePositionVariance);
  read("angle", s.angle);
  read("angleVariance", s.angleVariance);
  read("speed", s.speed);
  read("speedVariance", s.speedVariance);
  read("gravity", s.gravity);
  read("drag", s.drag);
  read("sway", s.sway);
  read("swayPeriod", s.swayPeriod);
  read("startSize", s.startSize);
  read("endSize", s.endSize);
  read("sizeVariance", s.sizeVariance);
  read("sizeEase", s.sizeEase);
  read("aspect", s.aspect);
  read("rotation", s.rotation);
  read("rotationVariance", s.rotationVariance);
  read("spin", s.spin);
  read("spinVariance", s.spinVariance);
  read("alignToMotion", s.alignToMotion);
  read("colours", s.colours);
  read("palette", s.palette);
  read("additive", s.additive);
}

}  // namespace

std::optional<ParticleSettings> parseParticleSettings(std::string_view json) {
  try {
    Reader read{.unread = Json::parse(json)};
    ParticleSettings settings;
    readAll(read, settings);
    // A misspelt key is still here, so it fails the parse instead of being silently dropped.
    if (read.unread.empty()) return settings;
  } catch (const Json::exception&) {
    // The caller knows which file it was, and reports it.
  }
  return std::nullopt;
}

}  // namespace pelloran
