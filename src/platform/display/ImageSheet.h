// Many small pictures packed into one image file, each found by its name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/Geometry.h"

namespace pelloran {

// One row of a sheet's frame table.
struct SheetFrame {
  std::string_view name;
  int x, y, width, height;          // pixels of the 1x file; the "@2x" twin doubles them
  int displayWidth, displayHeight;  // the size the picture was designed to be drawn at
};

struct ImageSheet;

// A picture of a sheet. It is empty when the sheet has no such name, and then draws nothing.
struct Frame {
  const ImageSheet* sheet = nullptr;
  const SheetFrame* entry = nullptr;

  constexpr explicit operator bool() const { return entry != nullptr; }
  constexpr std::string_view name() const { return entry ? entry->name : std::string_view{}; }
  // The size of an image of this frame.
  constexpr Extent displaySize() const {
    return entry ? Extent{1.0 * entry->displayWidth, 1.0 * entry->displayHeight} : Extent{};
  }
  // The size of a sprite or a button that shows this frame.
  constexpr Extent frameSize() const {
    return entry ? Extent{1.0 * entry->width, 1.0 * entry->height} : Extent{};
  }
};

struct ImageSheet {
  std::string_view path;  // of the 1x file, within the resource directory
  int sheetContentWidth, sheetContentHeight;
  std::span<const SheetFrame> frames;  // in ascending order of name

  // The 1-based position of a frame.
  std::optional<int> getFrameIndex(std::string_view name) const;
  Frame operator[](std::string_view name) const;
};

}  // namespace pelloran
