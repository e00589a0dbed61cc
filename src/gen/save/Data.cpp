/*
 * Turns a game into JSON text and back. Reading is strict about types and ranges: one bad value
 * throws, and `decode` then gives nothing rather than half a game. Links between belongings are
 * treated more gently, and an item or deck slot that leads nowhere is dropped while the rest is
 * kept. Tables keyed by number are accepted as objects or as arrays, so both deck forms that
 * `encode` writes can be read by the same code.
 */
#include "gen/save/Data.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "gen/catalog/g.h"
#include "gen/catalog/missionCondition.h"

namespace pelloran::Data {
namespace {

using Json = nlohmann::json;

// Far beyond a lifetime of play, and far enough from overflow that play can go on from there.
constexpr Money highestMoney = 1'000'000'000'000'000;
constexpr int highestCount = 1'000'000'000;
constexpr UnixTime latestTime = 253'402'300'799;  // the end of the year 9999
// For numbers whose limit only the catalogues know.
constexpr int anyInt = std::numeric_limits<int>::max();

// In a file, a mark is this word while it waits for the player, and `true` once it is dealt with.
constexpr char achieveWord[] = "achieve";
constexpr char newWord[] = "new";

// Writing.

template <class Mark>
Json marksJson(const std::map<int, Mark>& marks, Mark waiting, const char* word) {
  // Made an object from the start, so that no marks give {} and not null, which `toNumberKeyTable`
  // would refuse.
  Json table = Json::object();
  for (const auto& [number, mark] : marks) {
    table[std::to_string(number)] = mark == waiting ? Json(word) : Json(true);
  }
  return table;
}

Json dairyJson(const Cont& cont) {
  Json table = marksJson(cont.dairy, GoalMark::achieve, achieveWord);
  // The wins so far share a key with the mark of the same task. `emplace` leaves an existing entry
  // alone, so once the mark is there the count is not written.
  if (cont.dairyWins > 0) table.emplace(std::to_string(dairyWinsTask), cont.dairyWins);
  return table;
}

Json decksJson(const std::map<int, Deck>& decks) {
  Json table = Json::object();
  for (const auto& [deckNum, deck] : decks) {
    Json& slots = table[std::to_string(deckNum)] = Json::object();
    for (const auto& [slot, id] : deck) slots[std::to_string(slot)] = id;
  }
  return table;
}

// A gap becomes a null.
Json deckListsJson(const std::map<int, Deck>& decks) {
  Json list = Json::array();
  for (const auto& [deckNum, deck] : decks) {
    // Numbers count from 1, array places from 0. The reference holds only until `list` grows, so
    // it is fetched anew for each deck.
    Json& slots = list[deckNum - 1] = Json::array();
    // Writing past the end fills the places between with nulls: slots 1 and 3 give [a, null, b].
    for (const auto& [slot, id] : deck) slots[slot - 1] = id;
  }
  return list;
}

Json fighterJson(const CharaRecord& fighter) {
  Json record = {
      {"NM", fighter.NM}, {"CT", fighter.CT}, {"SP", fighter.SP}, {"LK", fighter.LK}, {"TS", fighter.TS}};
  // Absent values are left out altogether. A missing HP carries meaning: `readBelongings` takes
  // such a fighter for a bomb.
  if (fighter.HP) record["HP"] = *fighter.HP;
  if (fighter.PW) record["PW"] = *fighter.PW;
  if (fighter.EI) record["EI"] = *fighter.EI;
  if (fighter.isLock) record["isLock"] = true;
  return record;
}

Json contJson(const Cont& cont, DeckForm deckForm) {
  // The tables filled further down start as explicit objects, because an empty one would otherwise
  // be written as null and refused on reading.
  Json record = {
      {"isFirstTutorialView", cont.isFirstTutorialView},
      {"money", cont.money},
      {"gachaItem", cont.gachaItem},
      {"evolutionItem", cont.evolutionItem},
      {"bonusTicketItem", cont.bonusTicketItem},
      {"releaseKamehameha", cont.releaseKamehameha},
      {"winLose", {{"win", cont.winLose.win}, {"lose", cont.winLose.lose}}},
      {"historyTime", cont.historyTime},
      {"questS_clear", Json::object()},
      {"isLastQuestClear", cont.isLastQuestClear},
      {"isLastSceneView", cont.isLastSceneView},
      {"dairy", dairyJson(cont)},
      {"mission", marksJson(cont.mission, GoalMark::achieve, achieveWord)},
      {"queen", {{"kamehamehaType", cont.queen.kamehamehaType}, {"maxHP", cont.queen.maxHP}}},
      {"chara", Json::object()},
      {"item", Json::object()},
      {"deck", deckForm == DeckForm::arrays ? deckListsJson(cont.deck) : decksJson(cont.deck)},
      {"selectedDeckNum", cont.selectedDeckNum},
      {"library",
       {{"chara", marksJson(cont.library.chara, LibraryMark::isNew, newWord)},
        {"item", marksJson(cont.library.item, LibraryMark::isNew, newWord)}}},
  };
  for (const auto& stage : cont.questS_clear) record["questS_clear"][stage] = true;
  for (const auto& [id, fighter] : cont.chara) record["chara"][id] = fighterJson(fighter);
  for (const auto& [id, item] : cont.item) record["item"][id] = {{"IT", item.IT}, {"TS", item.TS}};
  return record;
}

// Reading. A missing field or a wrong type makes the JSON library throw; the rest throws `Damaged`.
// Values are never copied, since copying is the one thing that recurses into deep nesting.

struct Damaged {};

void require(bool condition) {
  if (!condition) throw Damaged{};
}

// `Number` is deduced from `high` alone, so a plain 0 can stand beside a 64-bit limit. A value
// such as 3.0 passes and 3.5 does not. The largest limit used, 10^15, is below 2^53, so the way
// through `double` loses nothing.
template <class Number>
Number whole(const Json& value, std::type_identity_t<Number> low, Number high) {
  require(value.is_number());
  const double number = value.get<double>();
  require(number >= low && number <= high && number == std::floor(number));
  // The range is checked before this cast, as casting a `double` that does not fit is undefined.
  return static_cast<Number>(number);
}

UnixTime readTime(const Json& value) { return whole(value, 0, latestTime); }

// Null when the field is left out.
const Json* optionalField(const Json& record, const char* name) {
  // A field written as null counts as left out. The pointer leads into `record` and is good only
  // while that lives.
  const auto field = record.find(name);
  return field == record.end() || field->is_null() ? nullptr : &*field;
}

// A table keyed by text. An empty one may have been written as an array.
auto textKeyed(const Json& table) {
  require(table.is_object() || (table.is_array() && table.empty()));
  // What is returned refers to `table`, which must outlive the loop over it.
  return table.items();
}

// A table keyed from 1: an array, or an object in which names that are not numbers are dropped.
std::map<int, const Json*> toNumberKeyTable(const Json& table, int highestKey) {
  require(table.is_structured());
  std::map<int, const Json*> entries;
  for (const auto& [name, value] : table.items()) {
    std::int64_t key = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
    // The whole name must be a number: "12" counts, "12a" is dropped. Nulls are skipped too, which
    // is how gaps in an array vanish.
    if (error != std::errc{} || end != name.data() + name.size() || value.is_null()) continue;
    // Array elements are named by their place from 0, so the first becomes key 1.
    if (table.is_array()) ++key;
    // Unlike a name that is no number, a number out of range, such as 0 in an object, condemns the
    // file.
    require(key >= 1 && key <= highestKey);
    entries[static_cast<int>(key)] = &value;
  }
  return entries;
}

bool isWaiting(const Json& mark, const char* word) {
  // Only `true` and the expected word pass. `false` or another word fails here, and a value of
  // another type throws from `get`.
  require(mark.is_boolean() ? mark.get<bool>() : mark.get<std::string>() == word);
  return mark.is_string();
}

GoalMark readGoalMark(const Json& mark) {
  return isWaiting(mark, achieveWord) ? GoalMark::achieve : GoalMark::taken;
}

LibraryMarks readLibrary(const Json& table) {
  LibraryMarks marks;
  for (const auto& [libNum, mark] : toNumberKeyTable(table, anyInt)) {
    marks[libNum] = isWaiting(*mark, newWord) ? LibraryMark::isNew : LibraryMark::seen;
  }
  return marks;
}

void readGoals(const Json& record, Cont& cont) {
  for (const auto& [number, mark] : toNumberKeyTable(record.at("mission"), missionTotal)) {
    cont.mission[number] = readGoalMark(*mark);
  }
  for (const auto& [number, mark] : toNumberKeyTable(record.at("dairy"), dairyTotal)) {
    // Under this key a number is progress and anything else must be a mark. Progress ends one
    // short of `dairyWinsNeeded`; a full count is refused.
    if (number == dairyWinsTask && mark->is_number()) {
      cont.dairyWins = whole(*mark, 0, dairyWinsNeeded - 1);
    } else {
      cont.dairy[number] = readGoalMark(*mark);
    }
  }
}

CharaRecord readFighter(const Json& record) {
  CharaRecord fighter{.NM = record.at("NM").get<std::string>(),
                      .CT = record.at("CT").get<std::string>(),
                      .SP = whole(record.at("SP"), g::lowestAllySpeed, g::highestAllySpeed),
                      .LK = whole(record.at("LK"), 1, g::highestAllyLuck),
                      .TS = readTime(record.at("TS"))};
  if (const Json* HP = optionalField(record, "HP")) {
    fighter.HP = whole(*HP, g::lowestAllyMaxHP, g::highestAllyMaxHP);
  }
  if (const Json* PW = optionalField(record, "PW")) fighter.PW = whole(*PW, g::lowestAllyPower, anyInt);
  if (const Json* EI = optionalField(record, "EI")) fighter.EI = EI->get<std::string>();
  if (const Json* isLock = optionalField(record, "isLock")) fighter.isLock = isLock->get<bool>();
  return fighter;
}

// Items, then the fighters who wear them, then the decks that hold those.
void readBelongings(const Json& record, Cont& cont) {
  for (const auto& [id, item] : textKeyed(record.at("item"))) {
    cont.item[id] = {.IT = item.at("IT").get<std::string>(), .TS = readTime(item.at("TS"))};
  }
  for (const auto& [id, value] : textKeyed(record.at("chara"))) {
    CharaRecord fighter = readFighter(value);
    const bool isBomb = !fighter.HP;
    // A bomb wears nothing, and an item has one wearer. This fighter is not in `cont.chara` yet,
    // so `wearerOf` sees only those read before: if "a" and "b" both name one item, "a" keeps it.
    // The order of the tests matters, because `*fighter.EI` may be read only after `itemWornBy`
    // has found something.
    if (isBomb || !cont.itemWornBy(fighter) || cont.wearerOf(*fighter.EI)) fighter.EI.reset();
    cont.chara[id] = std::move(fighter);
  }
  for (const auto& [deckNum, deck] : toNumberKeyTable(record.at("deck"), g::deckTotal)) {
    for (const auto& [slot, value] : toNumberKeyTable(*deck, g::charaDeckTotal)) {
      const auto id = value->get<std::string>();
      // A slot is kept if its fighter was read above and is not in this deck already. With "a" in
      // slots 1 and 4, slot 4 stays empty, though "a" may also stand in another deck. A deck that
      // keeps no slot gets no entry.
      if (cont.chara.contains(id) && !cont.decksHolding(id).contains(deckNum)) cont.deck[deckNum][slot] = id;
    }
  }
}

Cont readCont(const Json& record) {
  const Json& winLose = record.at("winLose");
  const Json& queen = record.at("queen");
  const Json& library = record.at("library");
  Cont cont{
      .isFirstTutorialView = record.at("isFirstTutorialView").get<bool>(),
      .money = whole(record.at("money"), 0, highestMoney),
      .gachaItem = whole(record.at("gachaItem"), 0, highestCount),
      .evolutionItem = whole(record.at("evolutionItem"), 0, highestCount),
      .bonusTicketItem = whole(record.at("bonusTicketItem"), 0, highestCount),
      .releaseKamehameha = whole(record.at("releaseKamehameha"), 1, anyInt),
      .winLose = {whole(winLose.at("win"), 0, highestCount), whole(winLose.at("lose"), 0, highestCount)},
      .historyTime = readTime(record.at("historyTime")),
      .isLastQuestClear = record.at("isLastQuestClear").get<bool>(),
      .isLastSceneView = record.at("isLastSceneView").get<bool>(),
      .queen = {queen.at("kamehamehaType").get<std::string>(),
                whole(queen.at("maxHP"), 1, g::highestQueenMaxHP)},
      .selectedDeckNum = whole(record.at("selectedDeckNum"), 1, g::deckTotal),
      .library = {readLibrary(library.at("chara")), readLibrary(library.at("item"))},
  };
  for (const auto& [stage, isCleared] : textKeyed(record.at("questS_clear"))) {
    // A stage marked `false` is treated like one that is not listed.
    if (isCleared.get<bool>()) cont.questS_clear.insert(stage);
  }
  readGoals(record, cont);
  readBelongings(record, cont);
  return cont;
}

}  // namespace

// `deckForm` changes only how the decks are laid out. The text is compact, on one line, with
// letters beyond ASCII left as they are.
std::string encode(const SavedGame& game, DeckForm deckForm) {
  const Json record = {{"appVersion", game.appVersion},
                       {"cont", contJson(game.cont, deckForm)},
                       {"setting", {{"SE", game.setting.SE}, {"BGM", game.setting.BGM}}}};
  // A stray byte in a name must not cost the player the whole game.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SavedGame> decode(std::string_view text) {
  try {
    // The reading helpers hand out pointers into this record, so it stays alive until the game is
    // built.
    const Json record = Json::parse(text);
    const Json& setting = record.at("setting");
    return SavedGame{.appVersion = record.at("appVersion").get<std::string>(),
                     .cont = readCont(record.at("cont")),
                     .setting = {setting.at("SE").get<bool>(), setting.at("BGM").get<bool>()}};
  } catch (const Json::exception&) {
    // Broken syntax, a missing field and a wrong type all arrive as this one base class.
    return std::nullopt;
  } catch (const Damaged&) {
    // Thrown by `require`, for instance for a number out of range.
    return std::nullopt;
  }
}

// Looks at syntax alone and does not throw. `{}` passes here, yet `decode` refuses it for want of
// `setting`.
bool isJson(std::string_view text) { return Json::accept(text); }

}  // namespace pelloran::Data
