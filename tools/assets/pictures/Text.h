// Reading, writing and splitting the text files of the picture build. Failures throw.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelloran::pictures {

std::string readFile(const std::string& path);
// Leaves a file that already has this content untouched, so that nothing built from it is built again.
void updateFile(const std::string& path, const std::string& content);

std::string trim(std::string_view text);
// Trimmed cells, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(const std::string& text);
// The cells of every line that is not blank.
std::vector<std::vector<std::string>> parseTable(std::string_view text, char separator);
std::optional<double> toNumber(std::string_view text);

}  // namespace pelloran::pictures
