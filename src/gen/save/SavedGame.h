// Everything the game remembers between runs. There is one live copy, held by `Saver` and changed in
// place; the field names are those of the save file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/Calendar.h"

namespace pelloran {

class Random;

inline constexpr char currentAppVersion[] = "1.0.2";

using Money = std::int64_t;
// The lasting id of an owned fighter or item.
using OrgId = std::string;

struct CharaRecord {
  std::string NM;         // the fighter's own name
  std::string CT;         // its type, a key of `allyAssetParam`
  std::optional<int> HP;  // a bomb has none
  std::optional<int> PW;  // a wall has none
  int SP = 0;             // hundredths of a unit per frame
  int LK = 1;
  UnixTime TS = 0;          // when it joined, or last evolved
  std::optional<OrgId> EI;  // the item it wears
  bool isLock = false;

  bool operator==(const CharaRecord&) const = default;
};

struct ItemRecord {
  std::string IT;  // its type, a key of `itemParam`
  UnixTime TS = 0;

  bool operator==(const ItemRecord&) const = default;
};

// Slot (from 1) to fighter. It may have gaps, and may still name a bomb that has exploded.
using Deck = std::map<int, OrgId>;

// Missions or daily tasks by number (from 1). One that is still open has no entry.
enum class GoalMark { achieve, taken };
using GoalMarks = std::map<int, GoalMark>;

// A collection by `libNum`. A type never owned has no entry.
enum class LibraryMark { isNew, seen };
using LibraryMarks = std::map<int, LibraryMark>;

struct WinLose {
  int win = 0;
  int lose = 0;

  int battles() const { return win + lose; }
  bool operator==(const WinLose&) const = default;
};

struct QueenRecord {
  std::string kamehamehaType = "010_bomb";
  int maxHP = 100;

  bool operator==(const QueenRecord&) const = default;
};

struct Library {
  LibraryMarks chara;
  LibraryMarks item;

  bool operator==(const Library&) const = default;
};

std::map<int, Deck> emptyDecks();

// The player's progress.
struct Cont {
  bool isFirstTutorialView = false;
  Money money = 1000;
  int gachaItem = 0;          // white plovers
  int evolutionItem = 0;      // red plovers
  int bonusTicketItem = 0;    // yellow plovers
  int releaseKamehameha = 1;  // special attacks unlocked, counted from the first
  WinLose winLose;
  UnixTime historyTime = 0;  // the last daily reset
  std::set<std::string, std::less<>> questS_clear;
  bool isLastQuestClear = false;
  bool isLastSceneView = false;
  GoalMarks dairy;
  int dairyWins = 0;  // towards the five-wins task while it is open; saved in that task's place
  GoalMarks mission;
  QueenRecord queen;
  std::map<OrgId, CharaRecord> chara;
  std::map<OrgId, ItemRecord> item;
  std::map<int, Deck> deck = emptyDecks();  // always holds decks 1 to `g::deckTotal`
  int selectedDeckNum = 1;
  Library library;

  bool isEndingDue() const { return isLastQuestClear && !isLastSceneView; }
  // The slots of a deck whose fighter still exists.
  Deck deckMembers(int deckNum) const;
  std::set<int> decksHolding(const OrgId& charaOrgId) const;
  // Null when the fighter wears nothing.
  const ItemRecord* itemWornBy(const CharaRecord& fighter) const;
  std::optional<OrgId> wearerOf(const OrgId& itemOrgId) const;

  bool operator==(const Cont&) const = default;
};

struct Setting {
  bool SE = true;
  bool BGM = true;

  bool operator==(const Setting&) const = default;
};

struct SavedGame {
  std::string appVersion = currentAppVersion;
  Cont cont;
  Setting setting;

  bool operator==(const SavedGame&) const = default;
};

// An id that the table does not hold yet.
OrgId getOrgId(const std::map<OrgId, CharaRecord>& table, Random& random);
OrgId getOrgId(const std::map<OrgId, ItemRecord>& table, Random& random);

}  // namespace pelloran
