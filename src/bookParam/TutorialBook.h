// The tutorial as a list: one picture to a page.
#pragma once

#include "gen/widget/Book.h"

namespace pelloran {

BookEntries<> TutorialBookContent(const Group& parent, bool isLight);
// For a book at the top left of the screen.
BookParam TutorialBookParam(Extent size, Point pageCarousel);

}  // namespace pelloran
