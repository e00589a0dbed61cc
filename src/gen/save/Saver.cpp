/*
 * Loads the game through a chain of fallbacks: the main file, then the backup, then a fresh game
 * written to both. A file becomes the live game only once it has been decoded and fits the
 * catalogues. Deferred changes wait in a list that is applied before each save is encoded.
 */
#include "gen/save/Saver.h"

#include <utility>

#include "gen/save/Data.h"
#include "platform/Log.h"
#include "platform/native/Files.h"

namespace pelloran {
namespace {

constexpr char gameFile[] = "data";
constexpr char backupFile[] = "reserveData";
constexpr char markerFile[] = "isFirstAccess";

}  // namespace

Saver::Saver(const Files& files, Content content) : files_(files), content_(std::move(content)) {}

Saver::Loaded Saver::load() {
  if (const auto text = adopt(gameFile)) {
    write(backupFile, *text);
    return Loaded::intact;
  }

  const bool hasRunBefore = Data::isJson(files_.readDocument(markerFile).value_or(""));
  const auto backup = adopt(backupFile);
  if (backup) {
    write(gameFile, *backup);
  } else {
    live_ = content_.initData();
    const std::string fresh = Data::encode(live_, Data::DeckForm::arrays);
    write(gameFile, fresh);
    write(backupFile, fresh);
  }
  // Last, so that a first run cut short is not taken for a lost game.
  if (!hasRunBefore) write(markerFile, "{}");
  // A good backup counts as damage even without the marker, since it proves an earlier game.
  return backup || hasRunBefore ? Loaded::damaged : Loaded::firstRun;
}

void Saver::save() {
  applyDeferred();
  write(gameFile, Data::encode(live_));
}

bool Saver::reset() {
  SavedGame fresh = content_.initData();
  const std::string text = Data::encode(fresh, Data::DeckForm::arrays);
  if (!write(gameFile, text)) return false;
  // The reset stands even if this fails: the next start renews the backup.
  write(backupFile, text);
  // Replaced only after the main write succeeded. Changes deferred for the old game must not reach
  // the new one.
  live_ = std::move(fresh);
  deferred_.clear();
  return true;
}

void Saver::defer(std::function<void(Cont&)> change) { deferred_.push_back(std::move(change)); }

void Saver::applyDeferred() {
  // The list is emptied before the changes run, so one that defers another or saves neither
  // repeats a change nor disturbs this loop.
  for (const auto& change : std::exchange(deferred_, {})) change(live_.cont);
}

std::optional<std::string> Saver::adopt(std::string_view name) {
  auto text = files_.readDocument(name);
  if (!text) return std::nullopt;
  auto game = Data::decode(*text);
  if (!game || !content_.fitsCatalogues(game->cont)) {
    // Keeps a copy before `load` overwrites the file.
    write(std::string(name) + ".damaged", *text);
    return std::nullopt;
  }
  live_ = std::move(*game);
  live_.appVersion = currentAppVersion;
  return text;
}

bool Saver::write(std::string_view name, std::string_view text) const {
  const std::error_code error = files_.writeDocument(name, text);
  if (error) warn("could not write \"" + std::string(name) + "\": " + error.message());
  return !error;
}

}  // namespace pelloran
