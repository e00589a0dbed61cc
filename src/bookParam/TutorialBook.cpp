/*
 * Makes a page for each tutorial picture, from the short or the full set, and a book that shows
 * them one at a time.
 */
#include "bookParam/TutorialBook.h"

namespace pelloran {
namespace {

constexpr int lightPageCount = 4;
constexpr int fullPageCount = 22;
constexpr double pictureY = 83;

}  // namespace

BookEntries<> TutorialBookContent(const Group& parent, bool isLight) {
  const std::string prefix = isLight ? "img/tutorial/light_" : "img/tutorial/";
  BookEntries<> pages;
  // The files are numbered from 1, so the short set starts with "light_1_366144.png".
  for (int number = 1; number <= (isLight ? lightPageCount : fullPageCount); ++number) {
    pages.push_back(std::make_shared<BookEntry>(parent.group()));
    pages.back()->view.image(prefix + std::to_string(number) + "_366144.png");
  }
  return pages;
}

BookParam TutorialBookParam(Extent size, Point pageCarousel) {
  // A single slot, centred across the width, puts one picture on each page.
  BookParam param = BookParam::filling({}, size, {{size.width / 2, pictureY}});
  param.pageCarousel = pageCarousel;
  return param;
}

}  // namespace pelloran
