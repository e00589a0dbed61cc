// The bare platform with a documents directory of its own, for testing one thing on an empty stage.
#pragma once

#include <string>

#include "drive/Driver.h"

namespace pelloran {

// An empty directory that is deleted, with all it holds, when this ends.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class Sandbox : private TemporaryDirectory, public Driver {
 public:
  Sandbox() : Driver({.documents = path()}) {}

  Stage& stage() { return platform().stage; }
  Group root() { return stage().root(); }
};

}  // namespace pelloran
