// Every picture the game asks for, as art/frames.tsv and art/pictures.tsv list them, and its place in
// an image file. Nothing here depends on what is drawn.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pelloran::pictures {

// A frame of a sheet ("btn/ok_def_8834") or a loose picture ("img/icon.png").
struct Picture {
  std::string name;
  int displayWidth = 0, displayHeight = 0;  // the size it is designed at
  int x = 0, y = 0, width = 0, height = 0;  // its rectangle in the 1x file
};

struct ImageFile {
  std::string path;  // of the 1x file, within the resource directory
  int width = 0, height = 0;
  std::vector<Picture> pictures;  // in ascending order of name
};

// The packed sheets, by name.
std::map<std::string, ImageFile> readSheets(const std::string& artDirectory);

// The packed sheets, then one file for each loose picture.
std::vector<ImageFile> readImageFiles(const std::string& artDirectory);

}  // namespace pelloran::pictures
