/*
 * Writes C++ source as text: for each sheet an array of its frames and an ImageSheet that refers
 * to it, then a function that returns pointers to the sheets. Both loops walk the same ordered
 * map, so the same input gives the same text.
 */
#include "FrameTables.h"

#include <sstream>

namespace pelloran::pictures {

std::string frameTablesSource(const std::map<std::string, ImageFile>& sheets) {
  std::ostringstream code;
  code << "// Generated from art/frames.tsv by pelloran-pictures.\n"
          "#include \"imageSheet/sheets.h\"\n\nnamespace pelloran::sheet {\n";
  for (const auto& [name, sheet] : sheets) {
    code << "\nconstexpr SheetFrame " << name << "Frames[] = {\n";
    for (const Picture& frame : sheet.pictures) {
      // Cuts the sheet's name and the one character after it, so a frame "hero_run" of a sheet
      // "hero" is written as "run".
      code << "    {\"" << frame.name.substr(name.size() + 1) << '"';
      for (int number :
           {frame.x, frame.y, frame.width, frame.height, frame.displayWidth, frame.displayHeight}) {
        code << ", " << number;
      }
      code << "},\n";
    }
    code << "};\nconstinit const ImageSheet " << name << "{\"" << sheet.path << "\", " << sheet.width << ", "
         << sheet.height << ", " << name << "Frames};\n";
  }
  code << "\nstd::span<const ImageSheet* const> all() {\n  static constexpr const ImageSheet* sheets[] = {\n";
  for (const auto& [name, sheet] : sheets) code << "      &" << name << ",\n";
  code << "  };\n  return sheets;\n}\n\n}  // namespace pelloran::sheet\n";
  return code.str();
}

}  // namespace pelloran::pictures
