/*
 * Parses one SVG, expands its families and indexes the result. load must come first; expand then
 * walks the elements once, collecting classes, drawings and ids, and replaces each id attribute by
 * its global form. The maps keep the local ids, which is how references within the sources name
 * them.
 */
#include "SourceFile.h"

#include <algorithm>
#include <stdexcept>

#include "Family.h"
#include "Text.h"

namespace pelloran::pictures {
namespace {

void collect(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
  // Skips a template with all it holds, so the ids and classes inside it are not indexed.
  if (std::string_view(node.name()) == "template") return;
  if (node.type() == pugi::node_element) elements.push_back(node);
  for (pugi::xml_node child : node) collect(child, elements);
}

// Rules of the one form ".name { property: value; ... }".
void readClasses(std::string_view css, std::map<std::string, StyleClass>& classes) {
  for (const std::string& rule : split(css, '}')) {
    if (rule.empty()) continue;
    const auto halves = split(rule, '{');
    if (halves.size() != 2 || !halves[0].starts_with('.') ||
        halves[0].find_first_of(" ,") != std::string::npos) {
      throw std::runtime_error("a style must be one class and its properties: " + rule);
    }
    for (const std::string& declaration : split(halves[1], ';')) {
      const auto property = split(declaration, ':');
      // The ';' that ends a block leaves an empty last cell, which does not split in two and is
      // passed over. A class with several rules gathers their properties, the later value winning.
      if (property.size() == 2) classes[halves[0].substr(1)][property[0]] = property[1];
    }
  }
}

std::vector<std::string> picturesDrawnBy(pugi::xml_node element) {
  return words(std::string(element.attribute("data-frame").value()) + " " +
               element.attribute("data-picture").value());
}

}  // namespace

void SourceFile::load(const std::string& artDirectory, const std::string& relativePath) {
  path = relativePath;
  const std::string text = readFile(artDirectory + "/" + path);
  if (const auto parsed = document.load_string(text.c_str()); !parsed) {
    // The offset leads to the fault: with two line breaks before it, the line is 3.
    const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
    throw std::runtime_error("line " + std::to_string(line) + ": " + parsed.description());
  }
}

void SourceFile::expand(std::span<const pugi::xml_node> commonDocuments) {
  expandFamilies(document, commonDocuments);

  for (pugi::xml_node element : elementsOf(document)) {
    if (std::string_view(element.name()) == "style") readClasses(element.child_value(), classes);
    for (const std::string& name : picturesDrawnBy(element)) {
      if (std::string_view(element.name()) != "symbol" || !element.attribute("viewBox")) {
        throw std::runtime_error(name + " must be a <symbol> with a viewBox");
      }
      // A symbol for several pictures that has no id takes the first name as its id, and its other
      // names lead to that id too.
      setDefault(element, "id", name);
      setDefault(element, "preserveAspectRatio", "none");
      drawings.emplace(name, element.attribute("id").value());
    }
    if (pugi::xml_attribute id = element.attribute("id")) {
      if (!elements.emplace(id.value(), element).second) {
        throw std::runtime_error(std::string(id.value()) + " is defined twice");
      }
      // Must wait until here, as the key in elements and the ids in drawings, read above, have to
      // stay local.
      id.set_value(globalId(id.value()).c_str());
    }
  }
}

std::string SourceFile::globalId(const std::string& id) const { return path + "/" + id; }

std::vector<pugi::xml_node> elementsOf(pugi::xml_node root) {
  std::vector<pugi::xml_node> elements;
  collect(root, elements);
  return elements;
}

void setDefault(pugi::xml_node element, const std::string& name, const std::string& value) {
  if (!element.attribute(name.c_str())) element.append_attribute(name.c_str()) = value.c_str();
}

}  // namespace pelloran::pictures
