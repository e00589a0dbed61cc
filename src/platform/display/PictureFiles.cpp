/*
 * Hands out one shared record per picture path: the map keeps the path's size and only a weak
 * pointer to the record, so the record goes with its last holder while the size stays and is not
 * read again, even where reading failed.
 */
#include "platform/display/PictureFiles.h"

#include <array>
#include <fstream>

#include "platform/Log.h"
#include "platform/native/Files.h"

namespace pelloran {
namespace {

// From the file's first bytes, so that nothing is decoded until it is drawn.
Extent pngSize(const std::string& path) {
  constexpr size_t widthAt = 16, heightAt = 20;
  std::array<char, 24> header{};
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return {};
  if (std::string_view(header.data(), 4) != "\x89PNG") return {};
  const auto bigEndian = [&](size_t at) {
    double value = 0;
    // Most significant byte first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300. The cast keeps bytes
    // above 127 from counting as negative.
    for (size_t i = at; i < at + 4; ++i) value = value * 256 + static_cast<unsigned char>(header[i]);
    return value;
  };
  return {bigEndian(widthAt), bigEndian(heightAt)};
}

}  // namespace

std::shared_ptr<const PictureFile> PictureFiles::hold(std::string_view path) {
  auto entry = entries_.find(path);
  if (entry == entries_.end()) {
    const Extent size = pngSize(files_.resourcePath(path).value_or(""));
    if (size == Extent{}) warn("cannot read the picture " + std::string(path));
    entry = entries_.emplace(path, Entry{size}).first;
  }
  auto file = entry->second.inUse.lock();
  if (!file) {
    file = std::make_shared<PictureFile>(PictureFile{entry->first, entry->second.size});
    entry->second.inUse = file;
  }
  return file;
}

}  // namespace pelloran
