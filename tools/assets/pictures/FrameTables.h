#pragma once

#include <map>
#include <string>

#include "Catalog.h"

namespace pelloran::pictures {

// The C++ source that defines what src/imageSheet/sheets.h declares.
std::string frameTablesSource(const std::map<std::string, ImageFile>& sheets);

}  // namespace pelloran::pictures
