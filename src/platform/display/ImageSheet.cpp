/*
 * Finds frames by binary search over the name-ordered table, and derives an index from where the
 * entry lies in it.
 */
#include "platform/display/ImageSheet.h"

#include <algorithm>

namespace pelloran {

std::optional<int> ImageSheet::getFrameIndex(std::string_view name) const {
  const Frame frame = (*this)[name];
  if (!frame) return std::nullopt;
  return static_cast<int>(frame.entry - frames.data()) + 1;
}

Frame ImageSheet::operator[](std::string_view name) const {
  const auto found = std::ranges::lower_bound(frames, name, {}, &SheetFrame::name);
  // lower_bound also stops at the next greater name, so equality is checked.
  if (found == frames.end() || found->name != name) return {};
  return {this, &*found};
}

}  // namespace pelloran
