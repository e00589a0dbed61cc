/*
 * Follows a game from memory to disk and back through three files: data with the current game,
 * reserveData with the backup, and data.damaged with a text that was refused. Loading takes data
 * if it decodes and fits the catalogues, and renews the backup from it; failing that it falls back
 * on the backup, and then on a fresh game. Saving leaves the backup alone. The tests damage, block
 * or interrupt these steps and compare the game and the files afterwards.
 */
#include "gen/save/Saver.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "gen/save/Data.h"
#include "platform/native/Files.h"
#include "support/Sandbox.h"
#include "support/progress.h"

namespace pelloran {
namespace {

using enum Saver::Loaded;

// The time is fixed, so two calls give equal games and a stored one can be compared with a new
// one.
SavedGame freshGame() { return rules::initData(someTime); }

// Has something in every field.
SavedGame playedGame() {
  SavedGame game = freshGame();
  game.setting.BGM = false;
  Cont& cont = game.cont;
  cont.money = 5'000'000'000;
  cont.gachaItem = 7, cont.evolutionItem = 8, cont.bonusTicketItem = 9;
  cont.isFirstTutorialView = cont.isLastQuestClear = true;
  cont.releaseKamehameha = 10;
  cont.winLose = {12, 34};
  cont.questS_clear = {"1_1", "19_1"};
  cont.dairy = {{1, GoalMark::taken}, {6, GoalMark::achieve}};
  cont.dairyWins = 3;
  cont.mission = {{48, GoalMark::achieve}};
  cont.queen = {"050_UFO", 2000};
  giveItem(cont, "77", "bunchin");
  giveFighter(cont, "bomb", "zb_hijo");
  // A quote, a backslash, a line break and a character of four bytes in UTF-8 all have to survive
  // the escaping.
  giveFighter(cont, "wall", "teiso").NM = "\"\\\n𠮷";
  CharaRecord& veteran = giveFighter(cont, "veteran", "tokin");
  veteran.HP = 5000, veteran.PW = 1000, veteran.SP = 490, veteran.LK = 100;
  veteran.EI = "77", veteran.isLock = true;
  cont.deck[7] = {{1, "f001"}, {4, "veteran"}};
  cont.selectedDeckNum = 7;
  cont.library.item = {{46, LibraryMark::seen}};
  return game;
}

std::string playedWith(std::string_view from, std::string_view to) {
  std::string text = Data::encode(playedGame());
  // If from does not occur, find returns npos and replace throws, so a case that no longer matches
  // the encoding fails instead of passing unchanged.
  return text.replace(text.find(from), from.size(), to);
}

class SaverTest : public testing::Test {
 protected:
  Saver makeSaver() const { return {files, {freshGame, rules::fitsCatalogues}}; }
  void put(std::string_view name, std::string_view text) { ASSERT_FALSE(files.writeDocument(name, text)); }
  void erase(const std::string& name) { std::filesystem::remove(directory.path() + '/' + name); }
  std::optional<SavedGame> stored(std::string_view name) {
    return Data::decode(files.readDocument(name).value_or(""));
  }

  // Members are built in this order and destroyed in reverse: files needs the directory's path,
  // and the saver works on files.
  TemporaryDirectory directory;
  Files files{"", directory.path()};
  Saver saver = makeSaver();
};

TEST_F(SaverTest, KeepsEverythingFromOneRunToTheNextAndRenewsTheBackupOnlyAtTheStart) {
  EXPECT_EQ(saver.load(), firstRun);
  EXPECT_EQ(stored("data"), freshGame());
  EXPECT_THAT(files.readDocument("data").value(),
              testing::HasSubstr(R"("deck":[["f001","f002","f003"],[],[],[],[],[],[]])"));
  saver.get() = playedGame();
  saver.save();
  EXPECT_EQ(stored("reserveData"), freshGame());

  Saver next = makeSaver();
  EXPECT_EQ(next.load(), intact);
  EXPECT_EQ(next.get(), playedGame());
  EXPECT_EQ(stored("reserveData"), playedGame());
}

TEST_F(SaverTest, SetsADamagedFileAsideAndComesBackAsTheBackup) {
  const std::string good = Data::encode(playedGame());
  // A reader that recursed without a limit would run out of stack on 100,000 nested arrays.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Many cases change one spot of a good text, and several miss a limit by one: HP of 5001 for a
  // ceiling of 5000, mission 49 where 48 is the last. 4294967303 is 2^32 + 7 and would read as a
  // plausible 7 if cut to 32 bits.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 1)},
      {"an empty table", "{}"},
      {"some other table", R"({"hello": 1})"},
      {"a bare number", "7"},
      {"deep nesting", deep},
      {"deep nesting in a field", playedWith(R"("veteran"})", deep + '}')},
      {"invalid UTF-8", playedWith("一郎", "\xff\xfe")},
      {"a field missing", playedWith(R"("queen")", R"("king")")},
      {"money as text", playedWith("5000000000", R"("lots")")},
      {"negative money", playedWith("5000000000", "-1")},
      {"huge money", playedWith("5000000000", "1e300")},
      {"a count that would wrap", playedWith(R"("gachaItem":7)", R"("gachaItem":4294967303)")},
      {"a fraction", playedWith(R"("LK":100)", R"("LK":1.5)")},
      {"HP past its ceiling", playedWith(R"("HP":5000)", R"("HP":5001)")},
      {"power past its ceiling", playedWith(R"("PW":1000)", R"("PW":1001)")},
      {"a fighter without HP", playedWith(R"("HP":5000,)", "")},
      {"a wall with power", playedWith(R"("CT":"teiso")", R"("CT":"teiso","PW":30)")},
      {"an unknown fighter", playedWith("tokin", "../tokin")},
      {"an unknown item", playedWith("bunchin", "gachaItem")},
      {"an unknown special attack", playedWith("050_UFO", "110_laser")},
      {"an unknown stage", playedWith("19_1", "19_2")},
      {"an unknown mark", playedWith("achieve", "nearly")},
      {"an eleventh special attack", playedWith(R"(Kamehameha":10)", R"(Kamehameha":11)")},
      {"an eighth deck", playedWith(R"(DeckNum":7)", R"(DeckNum":8)")},
      {"a sixth slot", playedWith(R"("4":"veteran")", R"("6":"veteran")")},
      {"a mission too many", playedWith(R"("48":)", R"("49":)")},
      {"a cell beyond the collection", playedWith(R"("46":)", R"("47":)")},
  };
  put("reserveData", good);
  put("isFirstAccess", "{}");
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    put("data", text);
    Saver next = makeSaver();
    EXPECT_EQ(next.load(), damaged);
    EXPECT_EQ(next.get(), playedGame());
    EXPECT_EQ(files.readDocument("data"), good);
    EXPECT_EQ(files.readDocument("reserveData"), good);
    // Compared inside EXPECT_TRUE, since a failed EXPECT_EQ would print up to 200,000 brackets.
    EXPECT_TRUE(files.readDocument("data.damaged") == text);
  }
}

TEST_F(SaverTest, ForgivesOtherFormsOfATableAndNamesThatLeadNowhere) {
  // An array stands for a table keyed from 1, with null for a gap, and an empty array for an empty
  // table. A key that is no mission number is skipped, and a slot or a worn item that names
  // something that does not exist is dropped, while the rest still loads as intact.
  const struct {
    const char* from;
    const char* to;
    void (*difference)(Cont&);
  } cases[] = {
      {R"({"1":"f001","4":"veteran"})", R"(["f001",null,null,"veteran"])", [](Cont&) {}},
      {R"({"1":true,"2":3,"6":"achieve"})", R"([true,3,null,null,null,"achieve"])", [](Cont&) {}},
      {R"("2":3)", R"("2":0)", [](Cont& cont) { cont.dairyWins = 0; }},
      {R"("CT":"zb_hijo")", R"("CT":"zb_hijo","EI":"77")", [](Cont&) {}},
      {R"("48":)", R"("memo":0,"48":)", [](Cont&) {}},
      {R"({"19_1":true,"1_1":true})", "[]", [](Cont& cont) { cont.questS_clear.clear(); }},
      {R"("4":"veteran")", R"("4":"exploded")", [](Cont& cont) { cont.deck[7].erase(4); }},
      {R"("EI":"77")", R"("EI":"sold")", [](Cont& cont) { cont.chara["veteran"].EI.reset(); }},
  };
  for (const auto& [from, to, difference] : cases) {
    SCOPED_TRACE(to);
    put("data", playedWith(from, to));
    SavedGame expected = playedGame();
    difference(expected.cont);
    EXPECT_EQ(saver.load(), intact);
    EXPECT_EQ(saver.get(), expected);
  }
}

TEST_F(SaverTest, TriesTheBackupEvenWithoutTheMarkerAndStartsAfreshOnlyWhenBothAreLost) {
  put("reserveData", Data::encode(playedGame()));
  EXPECT_EQ(saver.load(), damaged);
  EXPECT_EQ(saver.get(), playedGame());

  erase("data");
  put("reserveData", "{}");
  EXPECT_EQ(saver.load(), damaged);
  EXPECT_EQ(saver.get(), freshGame());
  EXPECT_EQ(stored("data"), freshGame());
  EXPECT_EQ(stored("reserveData"), freshGame());
}

TEST_F(SaverTest, AFailedWriteKeepsTheOldGameAndSaysSo) {
  put("data", Data::encode(playedGame()));
  ASSERT_EQ(saver.load(), intact);
  // A write goes to data.tmp first and only then takes the place of data. A directory of that name
  // blocks the first step, so the old data stays whole.
  const std::string obstacle = directory.path() + "/data.tmp";
  std::filesystem::create_directory(obstacle);
  saver.cont().money = 1;

  testing::internal::CaptureStderr();
  saver.save();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*\"data\"[^\n]*\n"));
  EXPECT_FALSE(saver.reset());
  EXPECT_EQ(saver.cont().money, 1);
  EXPECT_EQ(stored("data"), playedGame());
  EXPECT_EQ(stored("reserveData"), playedGame());

  std::filesystem::remove(obstacle);
  EXPECT_TRUE(saver.reset());
  EXPECT_EQ(saver.get(), freshGame());
  EXPECT_EQ(stored("data"), freshGame());
  EXPECT_EQ(stored("reserveData"), freshGame());
}

// The process is killed at the moment when any file reaches this size.
void dieAfterWriting(rlim_t bytes) {
  // Writing past the limit raises SIGXFSZ, and the handler turns it into SIGKILL, which cannot be
  // caught: no destructor or cleanup gets to tidy up the half-written file.
  std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SaverTest, AKillInTheMiddleOfAWriteLeavesBothFilesWhole) {
  const std::string good = Data::encode(playedGame());
  put("data", good);
  ASSERT_EQ(saver.load(), intact);
  saver.cont().money += 1;
  const auto killed = testing::KilledBySignal(SIGKILL);
  // Nothing, half, and all but the last byte. Adding 1 to 5000000000 keeps the length, so the last
  // limit still cuts the new text.
  for (const rlim_t bytes : {rlim_t{0}, good.size() / 2, good.size() - 1}) {
    // EXPECT_EXIT runs its statement in a child process, so neither the lowered limit nor the kill
    // reaches this one.
    EXPECT_EXIT((dieAfterWriting(bytes), saver.save()), killed, "");
    // Loading writes too, since it renews the backup.
    EXPECT_EXIT((dieAfterWriting(bytes), (void)saver.load()), killed, "");
    EXPECT_EQ(files.readDocument("data"), good);
    EXPECT_EQ(files.readDocument("reserveData"), good);
  }
  saver.save();
  EXPECT_EQ(stored("data"), saver.get());
}

TEST_F(SaverTest, APromisedChangeIsMadeOnceAndNeverMissesASave) {
  ASSERT_EQ(saver.load(), firstRun);
  saver.defer([](Cont& cont) { cont.gachaItem += 2; });
  EXPECT_EQ(saver.cont().gachaItem, 0);
  saver.save();
  EXPECT_EQ(stored("data").value().cont.gachaItem, 2);
  // The save has already made the change, so applying it now must leave 2 and not 4.
  saver.applyDeferred();
  EXPECT_EQ(saver.cont().gachaItem, 2);
}

}  // namespace
}  // namespace pelloran
