// All the drawings under art/, with the references between them resolved. See art/README.md for the
// format. Loading throws, naming the file, on any fault in the sources, and on a listed picture that
// has no drawing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Catalog.h"
#include "SourceFile.h"

namespace pelloran::pictures {

class Library {
 public:
  explicit Library(const std::string& artDirectory);

  const std::vector<ImageFile>& imageFiles() const { return imageFiles_; }
  // The file that draws a picture, within the art directory.
  const std::string& sourceOf(const Picture& picture) const { return drawings_.at(picture.name).file; }
  // A plain SVG document that holds the picture and all it uses.
  std::string svgOf(const Picture& picture) const;

 private:
  struct Drawing {
    std::string file, symbolId;
  };

  void index(const SourceFile& file);
  void requireAllDrawn() const;
  void link(const SourceFile& file);
  void applyClasses(pugi::xml_node element, const SourceFile& file) const;
  void placeFrame(pugi::xml_node element);
  std::string resolve(const std::string& reference, const SourceFile& file) const;
  const SourceFile& definerOf(const std::string& name, const SourceFile& file, auto SourceFile::*index) const;

  std::vector<ImageFile> imageFiles_;
  std::map<std::string, Picture> pictures_;
  std::map<std::string, SourceFile> files_;
  std::vector<const SourceFile*> commonFiles_;
  std::map<std::string, Drawing> drawings_;                   // by name of picture
  std::map<std::string, pugi::xml_node> elements_;            // by global id
  std::map<pugi::xml_node, std::vector<std::string>> needs_;  // the global ids used within an element
};

}  // namespace pelloran::pictures
