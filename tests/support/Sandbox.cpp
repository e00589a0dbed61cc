/*
 * Makes a directory of its own under the system's temporary one and removes it afterwards.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>

namespace pelloran {

TemporaryDirectory::TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "pelloran-XXXXXX") {
  // mkdtemp writes the unique name over the six X's in place.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary directory");
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace pelloran
