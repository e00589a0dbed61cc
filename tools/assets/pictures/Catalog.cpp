/*
 * Reads two tables of picture names and sizes, and gives each picture a rectangle in an image
 * file. Frames are grouped by sheet, sorted by name and packed with stb_rect_pack into the
 * smallest sheet that takes them. Each loose picture gets a file to itself. A malformed row or a
 * sheet that cannot fit throws.
 */
#include "Catalog.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "Text.h"

namespace pelloran::pictures {
namespace {

constexpr int gap = 2;  // pixels between frames and around them, so that filtering never mixes two
constexpr int smallestSide = 32;
constexpr int largestSide = 1024;

// The rows beneath the header: `names` cells of text, then `sizes` whole numbers.
std::vector<std::vector<std::string>> readRows(const std::string& path, size_t names, size_t sizes) {
  const auto isSize = [](const std::string& cell) { return toNumber(cell).value_or(0) >= 1; };
  auto rows = parseTable(readFile(path), '\t');
  if (!rows.empty()) rows.erase(rows.begin());
  for (const auto& row : rows) {
    // The count is checked first, so that stepping past the names stays within the row.
    if (row.size() != names + sizes || !std::all_of(row.begin() + names, row.end(), isSize)) {
      throw std::runtime_error(path + ": bad row beginning with " + row.front());
    }
  }
  return rows;
}

// The packer places the tallest frames first. `sideways` lets it see the sheet turned, so the widest go
// first.
bool packInto(ImageFile& sheet, int width, int height, bool sideways) {
  const auto turned = [&](int a, int b) { return sideways ? std::pair(b, a) : std::pair(a, b); };
  std::vector<stbrp_rect> rects;
  for (const Picture& frame : sheet.pictures) {
    // Each frame carries a gap on its right and lower sides, and the gap added to its position
    // below makes the left and upper ones. In a sheet 32 wide the packer sees 30: a frame of 28
    // takes all 30, is placed at 2 and ends at 30, with 2 left over.
    const auto [w, h] = turned(frame.width + gap, frame.height + gap);
    rects.push_back({.w = w, .h = h});
  }
  const auto [across, down] = turned(width - gap, height - gap);
  // With as many nodes as the target is wide, stb_rect_pack does not run out of them.
  std::vector<stbrp_node> nodes(across);
  stbrp_context context;
  stbrp_init_target(&context, across, down, nodes.data(), across);
  // The sheet has not been touched yet, so the caller can try another size after a failure.
  if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return false;

  sheet.width = width;
  sheet.height = height;
  for (size_t i = 0; i < rects.size(); ++i) {
    // Turning the position a second time brings it back to the sheet's own axes.
    std::tie(sheet.pictures[i].x, sheet.pictures[i].y) = turned(rects[i].x + gap, rects[i].y + gap);
  }
  return true;
}

// Finds the smallest image, with sides that are powers of two, that holds every frame.
void pack(ImageFile& sheet) {
  // Areas double from 1024, and within one area the narrowest shape is tried first: 32 by 64 comes
  // before 64 by 32.
  for (int area = smallestSide * smallestSide; area <= largestSide * largestSide; area *= 2) {
    for (int width = smallestSide; width <= largestSide; width *= 2) {
      const int height = area / width;
      if (height < smallestSide || height > largestSide) continue;
      if (packInto(sheet, width, height, false) || packInto(sheet, width, height, true)) return;
    }
  }
  throw std::runtime_error(sheet.path + ": its frames do not fit the largest sheet");
}

}  // namespace

std::map<std::string, ImageFile> readSheets(const std::string& artDirectory) {
  std::map<std::string, ImageFile> sheets;
  for (const auto& row : readRows(artDirectory + "/frames.tsv", 2, 4)) {
    sheets[row[0]].pictures.push_back({.name = row[0] + "/" + row[1],
                                       .displayWidth = std::stoi(row[2]),
                                       .displayHeight = std::stoi(row[3]),
                                       .width = std::stoi(row[4]),
                                       .height = std::stoi(row[5])});
  }
  for (auto& [name, sheet] : sheets) {
    sheet.path = "imageSheet/" + name + ".png";
    // Sorting before packing keeps the order of the table's rows from affecting the layout.
    std::ranges::sort(sheet.pictures, {}, &Picture::name);
    pack(sheet);
  }
  return sheets;
}

std::vector<ImageFile> readImageFiles(const std::string& artDirectory) {
  std::vector<ImageFile> files;
  for (auto& [name, sheet] : readSheets(artDirectory)) files.push_back(std::move(sheet));
  for (const auto& row : readRows(artDirectory + "/pictures.tsv", 1, 2)) {
    const int width = std::stoi(row[1]), height = std::stoi(row[2]);
    // The picture fills its file from 0, 0, and its display size is also its size in pixels.
    files.push_back({row[0], width, height, {{row[0], width, height, 0, 0, width, height}}});
  }
  return files;
}

}  // namespace pelloran::pictures
