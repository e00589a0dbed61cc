/*
 * Reads particle settings through a cache keyed by path, and hands out copies so that callers
 * cannot alter what is cached.
 */
#include "gen/catalog/Json.h"

#include "platform/Log.h"
#include "platform/native/Files.h"

namespace pelloran {

ParticleSettings Json::jsonToTable(std::string_view path) {
  if (const auto known = known_.find(path); known != known_.end()) return known->second;
  if (const auto settings = parseParticleSettings(files_.readResource(path).value_or(""))) {
    known_.emplace(path, *settings);
    return *settings;
  }
  warn("could not read \"" + std::string(path) + '"');
  // A failure is not cached, so asking again reads the file again and counts once more.
  ++errorCount_;
  return {.maxParticles = 1, .particleLifespan = 0.05};
}

ParticleSettings Json::jsonToTable(std::string_view path, std::string_view textureFileName) {
  ParticleSettings settings = jsonToTable(path);
  // Changes only the copy; the cached settings keep the file's own texture.
  settings.textureFileName = textureFileName;
  return settings;
}

}  // namespace pelloran
