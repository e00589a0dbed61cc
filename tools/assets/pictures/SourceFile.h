// One SVG file of art/, with its families expanded and an index of what it defines.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

namespace pelloran::pictures {

// The attributes that a class gives to an element which does not set them itself.
using StyleClass = std::map<std::string, std::string>;

struct SourceFile {
  // Throws when the file is malformed.
  void load(const std::string& artDirectory, const std::string& relativePath);
  // Works out the families and stamps, and gathers the classes, ids and drawings of the result.
  void expand(std::span<const pugi::xml_node> commonDocuments);

  // An id of this file, made unique among all files.
  std::string globalId(const std::string& id) const;

  std::string path;  // within the art directory
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> elements;  // by id
  std::map<std::string, StyleClass> classes;
  std::multimap<std::string, std::string> drawings;  // name of a picture -> id of its <symbol>
};

// `root` and every element beneath it, parents first.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node root);

// Adds an attribute, unless the element has it.
void setDefault(pugi::xml_node element, const std::string& name, const std::string& value);

}  // namespace pelloran::pictures
