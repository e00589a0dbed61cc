// pelloran-figures: shows an artist the characters as the game will assemble them.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "charaBoneParam/cast.h"
#include "defenseGameParam/itemParam.h"
#include "figures/FigureSheet.h"

namespace pelloran {
namespace {

constexpr char usage[] =
    "usage: pelloran-figures [--line-up] [--item ITEM_TYPE] [--zoom N] --out FILE.png WHO...\n"
    "WHO is a character type, or fighters, enemies, fortresses or all. A long sheet of poses goes on in\n"
    "FILE-2.png and so on.";
// Counts characters, not rows: a page of eight with two attack patterns each has sixteen rows.
constexpr std::size_t typesPerPage = 8;

// Each `add` matches its own group or all, so fortresses collects two sides. A word that matches
// no group is looked up as a single character type. Repeats are kept, so a character named twice
// is drawn twice.
std::vector<std::string_view> whoIs(std::string_view word) {
  std::vector<std::string_view> names;
  const auto add = [&](std::string_view group, CharaSide side) {
    if (word != group && word != "all") return;
    for (const std::string_view name : charaTypesOf(side)) names.push_back(name);
  };
  add("fighters", CharaSide::ally);
  add("enemies", CharaSide::enemy);
  add("fortresses", CharaSide::queen);
  add("fortresses", CharaSide::satan);
  if (names.empty()) names.push_back(getCharaTypeParam(word).charaType);
  return names;
}

void drawPages(const FigureSheet& sheet, const std::string& out) {
  for (std::size_t first = 0; first < sheet.charaTypes.size(); first += typesPerPage) {
    // Each page is a copy with the same item and zoom, cut down to its own characters. Twenty
    // characters give pages of 8, 8 and 4.
    FigureSheet page = sheet;
    page.charaTypes.erase(page.charaTypes.begin(), page.charaTypes.begin() + static_cast<long>(first));
    if (page.charaTypes.size() > typesPerPage) page.charaTypes.resize(typesPerPage);
    std::string file = out;
    // The second page has first = 8, so 8 / 8 + 1 = 2 and out.png becomes out-2.png. `run` has
    // made sure that there is a dot to find.
    if (first > 0) file.insert(file.rfind('.'), "-" + std::to_string(first / typesPerPage + 1));
    page.drawPoses(file);
    std::puts(file.c_str());
  }
}

void run(const std::vector<std::string_view>& words) {
  FigureSheet sheet;
  std::string out;
  bool isLineUp = false;
  for (auto word = words.begin(); word != words.end(); ++word) {
    // Moves the loop's own iterator on to the option's value, so the loop does not see that word
    // again.
    const auto value = [&] {
      if (++word == words.end()) throw std::invalid_argument(usage);
      return *word;
    };
    if (*word == "--line-up") {
      isLineUp = true;
    } else if (*word == "--item") {
      sheet.itemType = itemAsset(value()).itemType;
    } else if (*word == "--zoom") {
      sheet.zoom = std::stod(std::string(value()));
    } else if (*word == "--out") {
      out = value();
    } else {
      for (const std::string_view name : whoIs(*word)) sheet.charaTypes.push_back(name);
    }
  }
  // Checked and drawn only after all the words are read, so options may stand before or after the
  // characters they apply to.
  if (!out.ends_with(".png") || sheet.charaTypes.empty() || sheet.zoom <= 0)
    throw std::invalid_argument(usage);
  if (isLineUp) {
    sheet.drawLineUp(out);
  } else {
    drawPages(sheet, out);
  }
}

}  // namespace
}  // namespace pelloran

// The usage message arrives here as an exception too, so it goes to standard error with status 1.
int main(int argc, char** argv) {
  try {
    pelloran::run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
