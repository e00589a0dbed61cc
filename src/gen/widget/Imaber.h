// A number drawn with the glyphs of a digit sheet, and the row of dots that counts a list's pages.
//
//   Imaber held(view, count, {.at = {540, 30}, .color = Color::black, .maxVal = g::charaKeepLimit});
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "imageSheet/sheets.h"
#include "platform/display/Group.h"

namespace pelloran {

struct ImaberParam {
  Point at;                    // of the top edge
  Align align = Align::right;  // the side of the number that stays at `at.x`
  const ImageSheet* digits = &sheet::number_1018;
  Rgb color;
  std::optional<std::int64_t> maxVal;  // shown after a slash
  std::optional<Extent> glyph;         // absent: the size in the sheet's name
};

class Imaber : public Group {
 public:
  Imaber() = default;
  Imaber(const Group& parent, std::int64_t val, const ImaberParam& param);
  // Digits and "-+.()/", as far as the sheet has them: "--" for no value, "+12" for a gain.
  Imaber(const Group& parent, std::string_view val, const ImaberParam& param);

  void update(std::int64_t val) const;
  void update(std::string_view val) const;

 private:
  ImaberParam param_;
};

class PageCarousel : public Group {
 public:
  static constexpr double dotSide = 10;

  PageCarousel() = default;
  // `at` is the top left of the row.
  PageCarousel(const Group& parent, Point at, int pageCount, int page);

  // Lights the dot of that page (from 1).
  void update(int page) const;
};

}  // namespace pelloran
