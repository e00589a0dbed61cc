/*
 * Turns a directory of SVG sources into a web of elements from which a listed picture can be
 * written out alone. The constructor loads the files, expands them, enters their ids and drawings
 * into maps shared by the class, and then rewrites the references as global ids. While it does so
 * it notes in needs_ what each element uses. svgOf follows those notes from a picture's symbol, so
 * it depends on all the earlier passes.
 */
#include "Library.h"

#include <filesystem>
#include <ranges>
#include <set>
#include <sstream>

#include "Text.h"

namespace pelloran::pictures {
namespace fs = std::filesystem;
namespace {

// A placed frame looks as it does in the game, whatever the style around it.
constexpr std::pair<const char*, const char*> initialStyle[] = {
    {"fill", "#000"},           {"fill-opacity", "1"},        {"fill-rule", "nonzero"},
    {"stroke", "none"},         {"stroke-width", "1"},        {"stroke-opacity", "1"},
    {"stroke-linecap", "butt"}, {"stroke-linejoin", "miter"}, {"stroke-dasharray", "none"},
    {"paint-order", "normal"},  {"text-anchor", "start"},     {"font-weight", "normal"}};

void blaming(const std::string& path, auto work) {
  try {
    work();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("art/" + path + ": " + error.what());
  }
}

// Replaces the target of every "url(...)" in an attribute's value.
std::string mapUrls(std::string value, auto replacement) {
  constexpr std::string_view opening = "url(";
  for (size_t at = 0; (at = value.find(opening, at)) != value.npos;) {
    // The search goes on from inside the target, so a value may hold several urls. For example,
    // "url(#glow)" may become "url(#common/fx.svg/glow)".
    at += opening.size();
    const size_t length = value.find(')', at) - at;
    value.replace(at, length, replacement(value.substr(at, length)));
  }
  return value;
}

}  // namespace

Library::Library(const std::string& artDirectory) : imageFiles_(readImageFiles(artDirectory)) {
  for (const ImageFile& file : imageFiles_) {
    for (const Picture& picture : file.pictures) {
      if (!pictures_.emplace(picture.name, picture).second)
        throw std::runtime_error(picture.name + " is listed twice");
    }
  }
  std::vector<pugi::xml_node> commonDocuments;
  for (const fs::path& entry : fs::recursive_directory_iterator(artDirectory)) {
    if (entry.extension() != ".svg") continue;
    const std::string path = entry.lexically_relative(artDirectory);
    blaming(path, [&] { files_[path].load(artDirectory, path); });
    if (path.starts_with("common/")) commonDocuments.push_back(files_[path].document);
  }
  // Each pass runs over all files before the next starts: families may take templates from a
  // common document, and a reference may lead to a file that comes later by path.
  for (auto& [path, file] : files_) blaming(path, [&] { file.expand(commonDocuments); });
  for (const auto& [path, file] : files_) blaming(path, [&] { index(file); });
  requireAllDrawn();
  for (const auto& [path, file] : files_) blaming(path, [&] { link(file); });
}

std::string Library::svgOf(const Picture& picture) const {
  const std::string& symbolId = drawings_.at(picture.name).symbolId;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << picture.width << ' ' << picture.height
      << "' preserveAspectRatio='none'><defs>";
  std::set<std::string> written;
  for (std::vector pending{symbolId}; !pending.empty();) {
    const std::string id = pending.back();
    pending.pop_back();
    // An id can be needed from several places, or by a ring of references; the set writes it once
    // and lets the loop end.
    if (!written.insert(id).second) continue;
    const pugi::xml_node element = elements_.at(id);
    element.print(svg, "", pugi::format_raw);
    if (const auto needs = needs_.find(element); needs != needs_.end()) {
      pending.insert(pending.end(), needs->second.begin(), needs->second.end());
    }
  }
  svg << "</defs><use href='#" << symbolId << "' width='" << picture.width << "' height='" << picture.height
      << "'/></svg>";
  return svg.str();
}

void Library::index(const SourceFile& file) {
  // The pointer stays good because files_ is a map, whose entries do not move, and it gains none
  // after loading.
  if (file.path.starts_with("common/")) commonFiles_.push_back(&file);
  for (const auto& [id, element] : file.elements) elements_[file.globalId(id)] = element;
  for (const auto& [name, id] : file.drawings) {
    if (!pictures_.contains(name))
      throw std::runtime_error(name + " is in neither frames.tsv nor pictures.tsv");
    // The file's own multimap keeps a name that is drawn twice, so a second drawing is caught here
    // whether it is in the same file or another.
    const auto [first, isNew] = drawings_.emplace(name, Drawing{file.path, file.globalId(id)});
    if (!isNew) throw std::runtime_error(name + " is already drawn in art/" + first->second.file);
  }
}

void Library::requireAllDrawn() const {
  std::string list;
  for (const std::string& name : pictures_ | std::views::keys) {
    if (!drawings_.contains(name)) list += (list.empty() ? "" : ", ") + name;
  }
  if (!list.empty()) throw std::runtime_error("listed but not drawn: " + list);
}

// Turns the file into plain SVG whose references are global ids.
void Library::link(const SourceFile& file) {
  for (pugi::xml_node element : elementsOf(file.document)) {
    const auto need = [&](const std::string& id) {
      // svgOf prints whole elements, so a use deep inside one counts as a need of each holder with
      // an id, the element itself included.
      for (pugi::xml_node holder = element; holder; holder = holder.parent()) {
        if (holder.attribute("id")) needs_[holder].push_back(id);
      }
      return "#" + id;
    };
    const auto follow = [&](const std::string& reference) { return need(resolve(reference, file)); };

    // Goes first, so that a url() that came from a class is resolved below as well.
    applyClasses(element, file);
    element.attribute("xlink:href").set_name("href");
    for (pugi::xml_attribute attribute : element.attributes()) {
      const bool isHref = std::string_view(attribute.name()) == "href";
      attribute.set_value((isHref ? follow(attribute.value()) : mapUrls(attribute.value(), follow)).c_str());
    }
    // Comes after the loop, as the href set here is global already; resolve would look up the
    // whole global id as a local one and throw.
    if (std::string_view(element.name()) == "frame") {
      placeFrame(element);
      setDefault(element, "href", need(drawings_.at(element.attribute("name").value()).symbolId));
    }
  }
}

// Classes become attributes, because in CSS a class would overrule what the element says itself.
void Library::applyClasses(pugi::xml_node element, const SourceFile& file) const {
  const std::vector<std::string> names = words(element.attribute("class").value());
  // setDefault keeps what is there, so the class named last must go first to win: with "a b", a
  // fill from b stands and the one from a is ignored.
  for (const std::string& name : names | std::views::reverse) {
    for (const auto& [property, value] : definerOf(name, file, &SourceFile::classes).classes.at(name)) {
      setDefault(element, property, value);
    }
  }
}

void Library::placeFrame(pugi::xml_node element) {
  const std::string name = element.attribute("name").value();
  const auto picture = pictures_.find(name);
  if (picture == pictures_.end()) throw std::runtime_error("there is no picture " + name + " to place");
  setDefault(element, "width", std::to_string(picture->second.displayWidth));
  setDefault(element, "height", std::to_string(picture->second.displayHeight));
  element.set_name("use");
  // link has applied the classes by now, so this fills in just the properties that neither the
  // element nor its classes set.
  for (const auto& [property, value] : initialStyle) setDefault(element, property, value);
}

// From "enemies/boss.svg", "../common/fx.svg#glow" splits into a path, normalised to
// "common/fx.svg", and the id "glow", which that file must define itself. With "#glow" the path is
// empty, and definerOf picks this file or a common one.
std::string Library::resolve(const std::string& reference, const SourceFile& file) const {
  const auto parts = split(reference, '#');
  if (parts.size() == 2) {
    const std::string& id = parts[1];
    if (parts[0].empty()) return definerOf(id, file, &SourceFile::elements).globalId(id);
    const auto other = files_.find((fs::path(file.path).parent_path() / parts[0]).lexically_normal());
    if (other != files_.end() && other->second.elements.contains(id)) return other->second.globalId(id);
  }
  throw std::runtime_error("nothing is defined at " + reference);
}

// The file itself if it defines the id or class, or else the one common file that does.
const SourceFile& Library::definerOf(const std::string& name, const SourceFile& file,
                                     auto SourceFile::*index) const {
  if ((file.*index).contains(name)) return file;
  const SourceFile* definer = nullptr;
  for (const SourceFile* common : commonFiles_) {
    if (!(common->*index).contains(name)) continue;
    if (definer)
      throw std::runtime_error(name + " is defined in both " + definer->path + " and " + common->path);
    definer = common;
  }
  if (!definer) throw std::runtime_error(name + " is defined neither here nor in art/common");
  return *definer;
}

}  // namespace pelloran::pictures
