/*
 * Helpers for text files and tables. The splitting functions build on each other: parseTable cuts
 * text into lines and lines into cells through split, and split trims each piece, which also
 * removes the '\r' of Windows line ends.
 */
#include "Text.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pelloran::pictures {

std::string readFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void updateFile(const std::string& path, const std::string& content) {
  if (std::filesystem::exists(path) && readFile(path) == content) return;
  // A bare file name has no parent path until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file(path);
  // flush brings out an error of the buffered write here; the destructor would swallow it.
  if (!(file << content).flush()) throw std::runtime_error("cannot write " + path);
}

std::string trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> cells;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    cells.push_back(trim(text.substr(0, end)));
  }
  // The rest after the last separator counts too: "a;b;" gives "a", "b" and "", and an empty text
  // gives one empty cell.
  cells.push_back(trim(text));
  return cells;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::vector<std::string>> parseTable(std::string_view text, char separator) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(text, '\n')) {
    if (!line.empty()) rows.push_back(split(line, separator));
  }
  return rows;
}

std::optional<double> toNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be the number: "3x" and an empty text give nothing.
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  return value;
}

}  // namespace pelloran::pictures
