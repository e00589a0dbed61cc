/*
 * Joins both halves once, on first use, so position in the list matches the chapter number.
 */
#include "questParam/campaign/Chapter.h"

namespace pelloran {

std::span<const Chapter> campaign() {
  static const std::vector<Chapter> chapters = [] {
    std::vector<Chapter> all = earlyChapters();
    for (Chapter& chapter : lateChapters()) all.push_back(std::move(chapter));
    return all;
  }();
  return chapters;
}

}  // namespace pelloran
