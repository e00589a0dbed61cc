// Where the desktop keeps a program's files.
#pragma once

#include <string>

namespace pelloran {

// `resources` beside the running program. Throws when the resources are not there.
std::string resourceDirectory();
// The user's own place for the app's documents, made if need be. Throws when there is none.
std::string documentsDirectory(const char* appName);

}  // namespace pelloran
