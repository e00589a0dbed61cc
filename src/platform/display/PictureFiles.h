// The loose pictures in use. The renderer frees a picture's texture once nothing holds it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace pelloran {

class Files;

struct PictureFile {
  std::string path;
  Extent size;  // of the 1x file; empty when it is unreadable
};

class PictureFiles {
 public:
  explicit PictureFiles(const Files& files) : files_(files) {}

  // An unreadable picture is reported the first time it is asked for.
  std::shared_ptr<const PictureFile> hold(std::string_view path);

 private:
  struct Entry {
    Extent size;
    std::weak_ptr<const PictureFile> inUse;
  };

  const Files& files_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pelloran
