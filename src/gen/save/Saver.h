// Holds the live saved game and keeps it in the documents directory: "data" is the game, "reserveData"
// the last copy that a start found good, and "isFirstAccess" says that the game has run before.
// Changes reach the files only through `save`, at the game's few save points.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gen/save/SavedGame.h"

namespace pelloran {

class Files;

class Saver {
 public:
  // What only the catalogues know: see `rules::initData` and `rules::fitsCatalogues`.
  struct Content {
    std::function<SavedGame()> initData;
    std::function<bool(const Cont&)> fitsCatalogues;
  };

  enum class Loaded {
    intact,
    firstRun,
    damaged,  // fell back on the backup or on a fresh game: the player should be told
  };

  Saver(const Files& files, Content content);

  // The same object for the Saver's whole life; `load` and `reset` replace what it holds.
  SavedGame& get() { return live_; }
  Cont& cont() { return live_.cont; }

  // The start-up read. An unusable file is set aside under its name and ".damaged".
  [[nodiscard]] Loaded load();
  // A failed write keeps the old file and warns on the console; play goes on.
  void save();
  // Starts a fresh game. False when it could not be written, and then the old game stays.
  [[nodiscard]] bool reset();

  // A change that is promised but not yet shown, such as a reward behind an open notice. It is made
  // exactly once: by `applyDeferred`, or before any save that comes first.
  void defer(std::function<void(Cont&)> change);
  void applyDeferred();

 private:
  // Makes the file's game the live one and gives the file's text, unless it is missing or unusable.
  std::optional<std::string> adopt(std::string_view name);
  bool write(std::string_view name, std::string_view text) const;

  const Files& files_;
  Content content_;
  SavedGame live_;
  std::vector<std::function<void(Cont&)>> deferred_;
};

}  // namespace pelloran
