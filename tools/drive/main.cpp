/*
 * Turns the command line into driver options, launches the game on them and feeds it a script from
 * a file or, if none is named, from standard input. Everything about the arguments is checked
 * first, so a wrong call neither creates the documents directory nor starts the game. Failures of
 * all these steps arrive in `main` as exceptions and give exit status 1.
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/GameDriver.h"
#include "drive/Script.h"
#include "platform/Log.h"

namespace pelloran {
namespace {

constexpr const char* usage =
    "usage: pelloran-drive --documents DIR [--time UNIX_SECONDS] [--scale N] [SCRIPT]";
constexpr double smallestScale = 0.25, largestScale = 8;

template <class Number>
Number numberIn(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
  // The whole word must be a number, so 12x is refused.
  if (error != std::errc{} || end != word.end()) throw DriverError(usage);
  return value;
}

void drive(const std::vector<std::string>& arguments) {
  DriverOptions options;
  std::string scriptFile;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // An option that comes last has no value and does not match; its leading dashes then take it
    // to the usage message, as does a second script.
    const auto isOption = [&](const char* name) { return arguments[i] == name && i + 1 < arguments.size(); };
    if (isOption("--documents")) {
      options.documents = arguments[++i];
    } else if (isOption("--time")) {
      options.time = numberIn<UnixTime>(arguments[++i]);
    } else if (isOption("--scale")) {
      options.scale = numberIn<double>(arguments[++i]);
    } else if (scriptFile.empty() && !arguments[i].starts_with("--")) {
      scriptFile = arguments[i];
    } else {
      throw DriverError(usage);
    }
  }
  // Written as a negated range so that a scale of NaN fails too.
  if (options.documents.empty() || !(options.scale >= smallestScale && options.scale <= largestScale)) {
    throw DriverError(usage);
  }
  std::ifstream file(scriptFile);
  if (!scriptFile.empty() && !file) throw DriverError("cannot read " + scriptFile);

  std::filesystem::create_directories(options.documents);
  GameDriver game(options);
  runScript(game, scriptFile.empty() ? std::cin : file, std::cout);
}

}  // namespace
}  // namespace pelloran

int main(int argc, char** argv) {
  try {
    pelloran::drive({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    pelloran::warn(error.what());
    return 1;
  }
}
