/*
 * Draws chosen pictures in labelled cells on one bitmap. The subjects are matched against the
 * library to make cells, the cells are laid out in rows, and a single SVG supplies the background,
 * frames and labels. The pictures are then rendered in parallel and pasted over it one at a time.
 */
#include "ContactSheet.h"

#include <cmath>
#include <sstream>

#include "Parallel.h"

namespace pelloran::pictures {
namespace {

constexpr int rowWidth = 1600;
constexpr int margin = 6;
constexpr int labelHeight = 13;
// An estimate of a label's width per character, used to keep neighbouring labels apart.
constexpr int letterWidth = 6;

struct Cell {
  const Picture* picture;
  std::string label;
  int width, height;
  int x = 0, y = 0;
};

// The added slashes make whole path parts match: "door.svg" finds "interface/door.svg" but not
// "interface/trapdoor.svg". In the same way "btn" becomes "btn/", while a subject that has a slash
// already may stop in the middle of a name.
bool matches(const std::string& subject, const Picture& picture, const std::string& source) {
  constexpr std::string_view artFolder = "art/";
  if (subject.starts_with(artFolder)) return source.starts_with(subject.substr(artFolder.size()));
  if (subject.ends_with(".svg"))
    return subject.ends_with("/" + source) || ("/" + source).ends_with("/" + subject);
  return picture.name.starts_with(subject.find('/') == subject.npos ? subject + "/" : subject);
}

std::vector<Cell> choose(const Library& library, const std::vector<std::string>& subjects, double zoom) {
  // Rounds up, so a length of 33 at a zoom of 1.5 becomes 50.
  const auto zoomed = [&](int length) { return static_cast<int>(std::ceil(length * zoom)); };
  std::vector<Cell> cells;
  for (const std::string& subject : subjects) {
    const size_t before = cells.size();
    for (const ImageFile& file : library.imageFiles()) {
      for (const Picture& picture : file.pictures) {
        if (!matches(subject, picture, library.sourceOf(picture))) continue;
        cells.push_back({&picture, picture.name.substr(picture.name.rfind('/') + 1),
                         zoomed(picture.displayWidth), zoomed(picture.displayHeight)});
      }
    }
    // Checked for each subject, so one that finds nothing is reported even when others match.
    if (cells.size() == before) throw std::runtime_error("no picture matches " + subject);
  }
  return cells;
}

// Lays the cells out in rows, and returns the width and height that they take.
std::pair<int, int> arrange(std::vector<Cell>& cells) {
  int x = margin, y = margin, right = 0, bottom = 0;
  for (Cell& cell : cells) {
    // The wider of picture and label counts: a picture of 40 labelled "ok_def_8834" takes 11 * 6 +
    // 6 = 72.
    const int width = std::max(cell.width, letterWidth * static_cast<int>(cell.label.size())) + margin;
    // A cell too wide for any row stays at the start of its own and widens the sheet, instead of
    // leaving an empty row above it.
    if (x > margin && x + width > rowWidth) {
      x = margin;
      y = bottom;
    }
    cell.x = x;
    cell.y = y;
    x += width;
    right = std::max(right, x);
    bottom = std::max(bottom, y + cell.height + labelHeight + margin);
  }
  return {right, bottom};
}

std::string groundSvg(const std::vector<Cell>& cells, int width, int height) {
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << width << ' ' << height
      << "' font-family='RocknRoll One' font-size='10'><rect width='100%' height='100%' fill='#6f7f86'/>";
  for (const Cell& cell : cells) {
    svg << "<g transform='translate(" << cell.x << ' ' << cell.y << ")'><rect width='" << cell.width
        << "' height='" << cell.height << "' fill='#8fa3a6'/><text y='" << cell.height + labelHeight - 2
        << "' fill='#fff'>" << cell.label << "</text></g>";
  }
  svg << "</svg>";
  return svg.str();
}

}  // namespace

Bitmap makeContactSheet(const Library& library, const std::vector<std::string>& subjects, double zoom) {
  std::vector<Cell> cells = choose(library, subjects, zoom);
  const auto [width, height] = arrange(cells);
  Bitmap sheet(width, height);
  sheet.render(groundSvg(cells, width, height), "the contact sheet");
  std::mutex pasting;
  inParallel(cells, [&](const Cell& cell) {
    Bitmap picture(cell.width, cell.height);
    picture.render(library.svgOf(*cell.picture), cell.picture->name);
    // Rendering goes on outside the lock, each picture on its own bitmap; only the shared sheet
    // needs one thread at a time.
    const std::scoped_lock lock(pasting);
    sheet.paste(picture, cell.x, cell.y);
  });
  return sheet;
}

}  // namespace pelloran::pictures
