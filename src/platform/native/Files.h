// The two places the game keeps files: its resources, which it only reads, and its documents.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pelloran {

class Files {
 public:
  Files(std::string resourceDirectory, std::string documentsDirectory);

  // Nothing when `name` would lead out of the resource directory.
  std::optional<std::string> resourcePath(std::string_view name) const;
  std::optional<std::string> readResource(std::string_view name) const;

  std::optional<std::string> readDocument(std::string_view name) const;
  // Atomic and durable: after a failure or a crash the file is whole, either old or new.
  [[nodiscard]] std::error_code writeDocument(std::string_view name, std::string_view content) const;

 private:
  std::string resources_;
  std::string documents_;
};

}  // namespace pelloran
