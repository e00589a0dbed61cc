// Pictures side by side, each in its frame and above its name, for an artist to look at.
#pragma once

#include <string>
#include <vector>

#include "Bitmap.h"
#include "Library.h"

namespace pelloran::pictures {

// A subject is a sheet ("btn"), the beginning of a name ("btn/ok", "img/texture"), or the path of a
// source file or folder ("art/interface/door.svg"). Throws when one matches nothing.
Bitmap makeContactSheet(const Library& library, const std::vector<std::string>& subjects, double zoom);

}  // namespace pelloran::pictures
