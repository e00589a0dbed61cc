#include "Family.h"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Text.h"

namespace pelloran::pictures {
namespace {

using Row = std::map<std::string, std::string>;

// The four operations, signs and brackets, over numbers and the numeric cells of a row.
class Arithmetic {
 public:
  Arithmetic(const std::string& text, const Row& row) : text_(text), row_(row) {}

  double evaluate() {
    const double value = sum();
    if (at_ != text_.size() || !std::isfinite(value)) fail();
    return value;
  }

 private:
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
    while (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' || text_[at_] == '_') {
      word += text_[at_++];
    }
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

std::string fill(std::string_view text, const Row& row) {
  std::ostringstream filled;
  for (size_t open; (open = text.find('{')) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::runtime_error("unclosed { in " + std::string(text));
    const std::string field = trim(text.substr(open + 1, close - open - 1));
    filled << text.substr(0, open);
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
  const auto lines = parseTable(fill(text, outer), '|');
  if (lines.empty()) throw std::runtime_error("a <family> has no <table>");

  const auto& header = lines.front();
  std::vector<Row> rows;
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    if (line->size() != header.size()) {
      throw std::runtime_error("the row \"" + line->front() + "\" has not as many cells as its header");
    }
    Row& row = rows.emplace_back(outer);
    for (size_t i = 0; i < header.size(); ++i) row[header[i]] = (*line)[i];
  }
  return rows;
}

void fillNode(pugi::xml_node node, const Row& row) {
  if (node.type() == pugi::node_pcdata) node.set_value(fill(node.value(), row).c_str());
  for (pugi::xml_attribute attribute = node.first_attribute(), next; attribute; attribute = next) {
    next = attribute.next_attribute();
    attribute.set_value(fill(attribute.value(), row).c_str());
    if (!*attribute.value()) node.remove_attribute(attribute);
  }
}

void expand(pugi::xml_node node, const Row& row) {
  if (std::string_view(node.name()) != "family") {
    if (!row.empty()) fillNode(node, row);
    for (pugi::xml_node child : std::vector(node.begin(), node.end())) expand(child, row);
    return;
  }
  const std::vector<Row> members = readRows(node, row);
  node.remove_child("table");
  for (const Row& member : members) {
    for (pugi::xml_node child : node) expand(node.parent().insert_copy_before(child, node), member);
  }
  node.parent().remove_child(node);
}

}  // namespace

void expandFamilies(pugi::xml_node root) { expand(root, {}); }

}  // namespace pelloran::pictures
