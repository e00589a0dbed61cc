// The picture half of the asset build. art/README.md describes the sources it reads.
#include <cstdio>
#include <stdexcept>

#include "Build.h"
#include "ContactSheet.h"
#include "FrameTables.h"
#include "Text.h"

namespace pelloran::pictures {
namespace {

constexpr auto usage =
    "usage: pelloran-pictures contact [--art DIR] [--zoom N] --out FILE.png SUBJECT...\n"
    "       pelloran-pictures build   [--art DIR] --cache DIR --out DIR\n"
    "       pelloran-pictures tables  [--art DIR] --out FILE.cpp";

struct Arguments {
  std::string command, art = "art", cache, out, zoom = "3";
  std::vector<std::string> subjects;
};

Arguments parse(const std::vector<std::string>& given) {
  Arguments arguments;
  const std::map<std::string, std::string*> options{{"--art", &arguments.art},
                                                    {"--cache", &arguments.cache},
                                                    {"--out", &arguments.out},
                                                    {"--zoom", &arguments.zoom}};
  for (size_t i = 0; i < given.size(); ++i) {
    // An option takes the next word as its value, so it may stand before or after the command. One
    // at the very end has no value and falls through to be taken as the command or a subject; so
    // does an unknown option.
    if (const auto option = options.find(given[i]); option != options.end() && i + 1 < given.size()) {
      *option->second = given[++i];
    } else if (arguments.command.empty()) {
      arguments.command = given[i];
    } else {
      arguments.subjects.push_back(given[i]);
    }
  }
  // Each of the three commands writes to --out, so it is required here; run checks what differs
  // between them.
  if (arguments.out.empty()) throw std::runtime_error(usage);
  return arguments;
}

void run(const Arguments& arguments) {
  // A zoom that is no number becomes 0, which fails the test for contact and does not matter to
  // the others.
  const double zoom = toNumber(arguments.zoom).value_or(0);
  if (arguments.command == "build" && !arguments.cache.empty()) {
    buildImages(Library(arguments.art), arguments.cache, arguments.out);
  } else if (arguments.command == "tables") {
    // No Library is built here, so faults that its loading finds do not stop this command.
    updateFile(arguments.out, frameTablesSource(readSheets(arguments.art)));
  } else if (arguments.command == "contact" && zoom > 0 && !arguments.subjects.empty()) {
    makeContactSheet(Library(arguments.art), arguments.subjects, zoom).save(arguments.out);
  } else {
    throw std::runtime_error(usage);
  }
}

}  // namespace
}  // namespace pelloran::pictures

int main(int argc, char** argv) {
  using namespace pelloran::pictures;
  try {
    // Wrong usage arrives below as an exception too, so it is printed to stderr and ends with
    // status 1.
    run(parse({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
