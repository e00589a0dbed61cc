/*
 * Reads and writes whole files through POSIX descriptors. A read gives the full content or
 * nothing. A document goes to a `.tmp` neighbour first, is flushed and then renamed over the old
 * file, and a failure on that way comes back as an error code.
 */
#include "platform/native/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace pelloran {
namespace {

// Owns one descriptor and closes it on leaving scope. Copies are barred, as both would close the
// same number.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }

 private:
  int fd_;
};

// To be called right after the failure, before another call changes errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

std::optional<std::string> readWhole(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (file.get() < 0) return std::nullopt;
  std::string content;
  std::array<char, 16384> buffer;
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
    if (count == 0) return content;
    if (count > 0) content.append(buffer.data(), count);
    // An interrupted read is tried again. Any other failure drops what was read, so a partial file
    // is never returned as whole.
    if (count < 0 && errno != EINTR) return std::nullopt;
  }
}

std::error_code writeAndFlush(const std::string& path, std::string_view content) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.get() < 0) return lastError();
  while (!content.empty()) {
    const ssize_t count = ::write(file.get(), content.data(), content.size());
    if (count < 0 && errno != EINTR) return lastError();
    // A write may take only part: if 4096 of 10000 bytes go out, the next round sends the other
    // 5904.
    if (count > 0) content.remove_prefix(count);
  }
  // Flushed before the caller renames, so the final name does not come to stand for content still
  // unwritten.
  return ::fsync(file.get()) == 0 ? std::error_code{} : lastError();
}

}  // namespace

Files::Files(std::string resourceDirectory, std::string documentsDirectory)
    : resources_(std::move(resourceDirectory)), documents_(std::move(documentsDirectory)) {}

std::optional<std::string> Files::resourcePath(std::string_view name) const {
  const auto relative = std::filesystem::path(name).lexically_normal();
  // Normalising moves any ".." that is left to the front, so the first component tells enough:
  // "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and does not.
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  return resources_ + "/" + relative.string();
}

std::optional<std::string> Files::readResource(std::string_view name) const {
  const auto path = resourcePath(name);
  return path ? readWhole(*path) : std::nullopt;
}

std::optional<std::string> Files::readDocument(std::string_view name) const {
  return readWhole(documents_ + "/" + std::string(name));
}

std::error_code Files::writeDocument(std::string_view name, std::string_view content) const {
  const std::string path = documents_ + "/" + std::string(name);
  const std::string temporary = path + ".tmp";
  std::error_code error = writeAndFlush(temporary, content);
  // Both names are in one directory, so the rename replaces the old file in a single step.
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The new file is in place whatever comes of this, and some file systems cannot flush a directory.
  const Descriptor directory(documents_, O_RDONLY | O_DIRECTORY);
  // Makes the rename itself last through a crash.
  if (directory.get() >= 0) ::fsync(directory.get());
  return {};
}

}  // namespace pelloran
