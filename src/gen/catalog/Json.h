// Reads the particle settings under "particle/" in the resource directory, and counts the files it
// could not read: a battle refuses to start while that count is above 0.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/particle/ParticleSettings.h"

namespace pelloran {

class Files;

class Json {
 public:
  explicit Json(const Files& files) : files_(files) {}

  // The caller's own copy, to change as it likes. A file that is missing or malformed is counted and
  // gives a single short-lived particle. A good file is read only once.
  ParticleSettings jsonToTable(std::string_view path);
  // With another texture than the one the file names.
  ParticleSettings jsonToTable(std::string_view path, std::string_view textureFileName);

  int getErrorCount() const { return errorCount_; }
  void setErrorCount(int count) { errorCount_ = count; }

 private:
  const Files& files_;
  std::map<std::string, ParticleSettings, std::less<>> known_;
  int errorCount_ = 0;
};

}  // namespace pelloran
