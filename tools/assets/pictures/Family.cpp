/*
 * Expands the shorthand in an SVG document in place, leaving plain SVG where it was used. A family
 * repeats its children once for each row of its table, and a stamp becomes a group holding a copy
 * of a template's children. One recursive walk handles both, carrying a row of named values that
 * fills the braces in text and attributes. Braces hold either a name from the row or a sum, worked
 * out by a small recursive descent parser.
 */
#include "Family.h"

#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Text.h"

namespace pelloran::pictures {
namespace {

using Row = std::map<std::string, std::string>;

// The four operations, signs and brackets, over numbers and the numeric cells of a row.
class Arithmetic {
 public:
  // Keeps references only, so the text and the row must outlive the object.
  Arithmetic(const std::string& text, const Row& row) : text_(text), row_(row) {}

  double evaluate() {
    const double value = sum();
    // Leftover text such as the 3 in "2 3" is an error, and so is a division by zero, whose result
    // is not finite.
    if (at_ != text_.size() || !std::isfinite(value)) fail();
    return value;
  }

 private:
  // The loop works from left to right, so 10-4-3 gives 3. Products are taken whole, so 2+3*4 gives
  // 14.
  double sum() {
    double value = product();
    while (const char sign = take("+-")) value += sign == '+' ? product() : -product();
    return value;
  }

  double product() {
    double value = factor();
    while (const char sign = take("*/")) value = sign == '*' ? value * factor() : value / factor();
    return value;
  }

  double factor() {
    if (take("-")) return -factor();
    if (take("(")) {
      const double value = sum();
      if (!take(")")) fail();
      return value;
    }
    std::string word;
    // At the end of the text this reads the string's terminating null, which stops the loop.
    while (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' || text_[at_] == '_') {
      word += text_[at_++];
    }
    // A name in the row comes before a number, and its cell must itself be a plain number, not
    // another sum.
    const auto value = toNumber(row_.contains(word) ? row_.at(word) : word);
    if (!value) fail();
    return *value;
  }

  // Steps over the next character if it is one of these, and returns it; 0 otherwise.
  char take(std::string_view choices) {
    while (text_[at_] == ' ') ++at_;
    return choices.find(text_[at_]) == choices.npos ? '\0' : text_[at_++];
  }

  [[noreturn]] void fail() const { throw std::runtime_error("cannot work out {" + text_ + "}"); }

  const std::string& text_;
  const Row& row_;
  size_t at_ = 0;
};

// Replaces each pair of braces in one pass; what is put in is not searched for braces again. With
// w as 10, "{w}" gives 10 and "{w*2+1}" gives 21.
std::string fill(std::string_view text, const Row& row) {
  std::ostringstream filled;
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::runtime_error("unclosed { in " + std::string(text));
    const std::string field = trim(text.substr(open + 1, close - open - 1));
    filled << text.substr(0, open);
    // A field that names a cell is copied as it stands, so cells may hold any text. Only other
    // fields are worked out, and the stream writes those with up to six significant digits.
    if (row.contains(field)) {
      filled << row.at(field);
    } else {
      filled << Arithmetic(field, row).evaluate();
    }
    text.remove_prefix(close + 1);
  }
  filled << text;
  return filled.str();
}

std::vector<Row> readRows(pugi::xml_node family, const Row& outer) {
  std::string text;
  for (pugi::xml_node piece : family.child("table")) text += piece.value();
  // The table is filled from the outer row before it is split, so a family within a family can use
  // the outer one's cells.
  const auto lines = parseTable(fill(text, outer), '|');
  if (lines.empty()) throw std::runtime_error("a <family> has no <table>");

  const auto& header = lines.front();
  std::vector<Row> rows;
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    if (line->size() != header.size()) {
      throw std::runtime_error("the row \"" + line->front() + "\" has not as many cells as its header");
    }
    // Each row starts as a copy of the outer one, and its own columns replace those of the same
    // name.
    Row& row = rows.emplace_back(outer);
    for (size_t i = 0; i < header.size(); ++i) row[header[i]] = (*line)[i];
  }
  return rows;
}

void fillNode(pugi::xml_node node, const Row& row) {
  if (node.type() == pugi::node_pcdata) node.set_value(fill(node.value(), row).c_str());
  for (pugi::xml_attribute attribute = node.first_attribute(), next; attribute; attribute = next) {
    // Taken beforehand, because the attribute may be removed below.
    next = attribute.next_attribute();
    attribute.set_value(fill(attribute.value(), row).c_str());
    // An empty cell thus lets one member of a family go without an attribute that the others have.
    if (!*attribute.value()) node.remove_attribute(attribute);
  }
}

std::string nameOf(pugi::xml_node pattern) { return pattern.attribute("name").value(); }

// The stamp's attributes over the template's defaults, each of which may be worked out from those before it.
Row readArguments(pugi::xml_node stamp, pugi::xml_node pattern) {
  Row arguments{{"x", "0"}, {"y", "0"}};
  for (pugi::xml_attribute given : stamp.attributes()) {
    const std::string name = given.name();
    if (name != "of" && !arguments.contains(name) && !pattern.attribute(given.name()))
      throw std::runtime_error(nameOf(pattern) + " takes no " + name);
    arguments[name] = given.value();
  }
  for (pugi::xml_attribute preset : pattern.attributes()) {
    // With defaults of w="10" and h="{w*2}", a stamp that gives w="4" gets an h of 8.
    if (!arguments.contains(preset.name())) arguments.emplace(preset.name(), fill(preset.value(), arguments));
  }
  return arguments;
}

class Expander {
 public:
  explicit Expander(std::vector<pugi::xml_node> documents) : documents_(std::move(documents)) {}

  void expand(pugi::xml_node node, const Row& row) {
    const std::string_view name = node.name();
    // Templates keep their braces until they are stamped, when copies of their children are
    // filled.
    if (name == "template") return;
    if (name == "family") return expandFamily(node, row);
    // Outside families and templates the row is empty, and braces are left alone.
    if (!row.empty()) fillNode(node, row);
    if (name == "stamp") return expandStamp(node);
    // The children are listed first, since expanding them adds and removes siblings.
    for (pugi::xml_node child : std::vector(node.begin(), node.end())) expand(child, row);
  }

 private:
  void expandFamily(pugi::xml_node family, const Row& row) {
    const std::vector<Row> members = readRows(family, row);
    // The rows have been read, and the table must not be copied into each member.
    family.remove_child("table");
    for (const Row& member : members) {
      // Inserting before the family keeps the members in the order of their rows. A copy is
      // expanded only once it is in the tree, as a family inside it needs a parent to put its own
      // members in.
      for (pugi::xml_node child : family) expand(family.parent().insert_copy_before(child, family), member);
    }
    family.parent().remove_child(family);
  }

  // The stamp becomes a group, moved to its x and y.
  void expandStamp(pugi::xml_node stamp) {
    const pugi::xml_node pattern = findTemplate(stamp.attribute("of").value());
    // Meeting a template that is still open means it contains itself, directly or through others,
    // and would never end.
    if (!open_.insert(pattern).second) throw std::runtime_error(nameOf(pattern) + " stamps itself");
    const Row arguments = readArguments(stamp, pattern);
    stamp.set_name("g");
    // The arguments have been copied out by now, so the stamp can lose its attributes.
    stamp.remove_attributes();
    stamp.append_attribute("transform") = fill("translate({x} {y})", arguments).c_str();
    // The children see only the stamp's arguments, not the row around it; values from that row
    // reach them through the stamp's attributes.
    for (pugi::xml_node child : pattern) expand(stamp.append_copy(child), arguments);
    // Closed again, so that the same template can be stamped any number of times side by side.
    open_.erase(pattern);
  }

  pugi::xml_node findTemplate(const std::string& name) const {
    for (pugi::xml_node document : documents_) {
      // Only templates directly beneath the root svg element are found.
      const auto found = document.child("svg").find_child_by_attribute("template", "name", name.c_str());
      if (found) return found;
    }
    throw std::runtime_error("there is no template " + name);
  }

  std::vector<pugi::xml_node> documents_;
  std::set<pugi::xml_node> open_;  // the templates being stamped
};

}  // namespace

void expandFamilies(pugi::xml_node document, std::span<const pugi::xml_node> commonDocuments) {
  // The document itself is searched first, so its own template wins over a common one of the same
  // name.
  std::vector documents{document};
  documents.insert(documents.end(), commonDocuments.begin(), commonDocuments.end());
  Expander(std::move(documents)).expand(document, {});
}

}  // namespace pelloran::pictures
