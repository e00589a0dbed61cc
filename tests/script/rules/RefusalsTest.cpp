/*
 * Checks, rule by rule, what makes the game say no. Each row couples an attempt with the means a
 * player has and the notice that should come back. playerWith builds a game from the means,
 * expectAnswers makes the attempt on it and compares text, and after a refusal it compares the
 * game with a second one built alike. Many rows sit in pairs on either side of a limit, and rows
 * that break two conditions at once show which is tested first.
 */
#include <functional>

#include "gen/catalog/str.h"
#include "questParam/QuestParam.h"
#include "script/rules/admission.h"
#include "script/rules/composite.h"
#include "script/rules/fighterCare.h"
#include "script/rules/fortress.h"
#include "script/rules/gacha.h"
#include "script/rules/selling.h"
#include "script/rules/shop.h"
#include "script/rules/training.h"
#include "support/progress.h"

namespace pelloran::rules {
namespace {

using Attempt = std::function<std::optional<Refusal>(Cont&)>;

// The fighters and items are totals to fill up to, not numbers to add, so zero leaves just what
// playerWith and the fresh game already hold.
struct Means {
  Money money = 0;
  int plovers = 0;  // of each colour
  std::size_t fighters = 0;
  std::size_t items = 0;
};

struct Case {
  Attempt attempt;
  Means means;
  const char* notice;  // null: it goes through
};

Cont playerWith(const Means& means) {
  Cont cont = freshCont();
  cont.money = means.money;
  cont.gachaItem = cont.evolutionItem = cont.bonusTicketItem = means.plovers;
  giveFighter(cont, "spare", "tokin");
  // This one shares its type with f001, which leaves the lock as what sets it apart when it is
  // offered for combining.
  giveFighter(cont, "locked", "fu").isLock = true;
  giveFighter(cont, "stranger", "hato");
  // Deck 2 names a fighter that the roster does not hold, so challenge(2, 3) meets a filled slot
  // with nobody behind it.
  cont.deck[2] = {{1, "exploded"}};
  // Filling comes after the named fighters because it counts them: with fighters = 120 the roster
  // ends at exactly 120, while filling first would leave 123.
  fillRoster(cont, means.fighters);
  fillBag(cont, means.items);
  return cont;
}

void expectAnswers(std::initializer_list<Case> cases) {
  int row = 0;
  for (const auto& [attempt, means, notice] : cases) {
    // The rows are built by lambdas and carry no name, so a failure is found by its position,
    // counted from 1.
    SCOPED_TRACE("row " + std::to_string(++row));
    Cont cont = playerWith(means);
    // No refusal and a null notice both become the word "allowed", which lets one comparison of
    // text serve both kinds of row.
    EXPECT_EQ(attempt(cont).value_or(Refusal{"allowed"}).text, notice ? notice : "allowed");
    // The second game takes the place of a copy made beforehand. That works as long as playerWith
    // gives equal games for equal means.
    EXPECT_TRUE(!notice || cont == playerWith(means)) << "a refusal changed the game";
  }
}

Picks pick(const OrgId& id) {
  Picks picks;
  // An empty id gives empty picks, not picks that hold an empty id.
  if (!id.empty()) picks.toggle(id);
  return picks;
}

TEST(Refusals, OfSettingOut) {
  const auto challenge = [](int deckNum, int allyLimit) -> Attempt {
    return
        [=](Cont& cont) { return checkChallenge(cont, deckNum, {.questMoney = 50, .allyLimit = allyLimit}); };
  };
  Random random;
  const Attempt bonus = [&](Cont& cont) { return drawBonusStage(cont, random).refusal(); };
  // The first deck has three fighters, so a limit of 2 is one too few and 3 just fits. A bag of
  // 120 items lets a challenge through but stops the bonus stage, even before the missing plover
  // is noticed.
  expectAnswers({
      {challenge(2, 3), {}, str::noChara},
      {challenge(1, 2), {}, str::ooiChara},
      {challenge(1, 3), {.money = 49}, str::tarinaiMoney},
      {challenge(1, 3), {.money = 50, .items = 120}, nullptr},
      {bonus, {.items = 120}, str::ooiItem},
      {bonus, {}, str::needKichidori},
      {bonus, {.plovers = 1, .items = 119}, nullptr},
  });
}

TEST(Refusals, OfTheFortressTheDrumsAndTheShop) {
  Random random;
  const auto turn = [&](Drum drum) -> Attempt {
    // The drum is captured by value because the attempt outlives this call, while the dice outlive
    // the attempt and can be shared by reference.
    return [&random, drum](Cont& cont) { return draw(cont, drum, random, someTime).refusal(); };
  };
  const auto buyPawns = [&](int count) -> Attempt {
    Basket basket;
    for (int i = 0; i < count; ++i) basket.add(allyAsset("fu"));
    return [&random, basket](Cont& cont) { return buy(cont, basket, random, someTime); };
  };
  // A pawn costs 7, so three need 21: with 20 the price fails, with 21 the room does, as 118 + 3
  // is 121 against 120. Two cost 14 and fill the roster exactly. Each drum minds its own store
  // alone, so a full bag does not stop a fighter, nor a full roster an item.
  expectAnswers({
      {raiseQueenHP, {.money = 1199}, str::tarinaiMoney},
      {raiseQueenHP, {.money = 1200}, nullptr},
      {releaseKamehameha, {.money = 99}, str::tarinaiMoney},
      {turn(Drum::chara), {.plovers = 2, .fighters = 120}, str::tarinaiShirochidori},
      {turn(Drum::chara), {.plovers = 3, .fighters = 120}, str::ooiChara},
      {turn(Drum::chara), {.plovers = 3, .fighters = 119, .items = 120}, nullptr},
      {turn(Drum::item), {.plovers = 1, .items = 120}, str::tarinaiShirochidori},
      {turn(Drum::item), {.plovers = 2, .items = 121}, str::ooiItem},
      {turn(Drum::item), {.plovers = 2, .fighters = 120, .items = 119}, nullptr},
      {buyPawns(0), {}, str::notSelectedChara},
      {buyPawns(3), {.plovers = 20, .fighters = 118}, str::tarinaiShirochidori},
      {buyPawns(3), {.plovers = 21, .fighters = 118}, str::ooiChara},
      {buyPawns(2), {.plovers = 14, .fighters = 118}, nullptr},
  });
}

TEST(Refusals, OfLookingAfterFighters) {
  Random random;
  const auto spend = [&](PerStat amounts) -> Attempt {
    return [&random, amounts](Cont& cont) { return train(cont, "f001", amounts, random).refusal(); };
  };
  const auto combine = [&](OrgId id) -> Attempt {
    return [&random, id](Cont& cont) { return composite(cont, "f001", pick(id), random).refusal(); };
  };
  const auto sell = [](OrgId id) -> Attempt {
    return [id](Cont& cont) { return sellCharas(cont, pick(id)); };
  };
  const auto call = [](std::string name) -> Attempt {
    return [name](Cont& cont) { return rename(cont, "f001", name); };
  };
  const auto grow = [](OrgId id) -> Attempt {
    return [id](Cont& cont) { return evolve(cont, id, someTime).refusal(); };
  };
  // Three stats at 100 cost 300 together, hence the rows at 299 and 300. Five kana pass as a name
  // though they take 15 bytes in UTF-8, one more character is too long, and a single space counts
  // as a name. An id that is not in the roster is refused like a locked one.
  expectAnswers({
      {spend({}), {}, str::notSelectedMoney},
      {spend({100, 100, 100}), {.money = 299}, str::tarinaiMoney},
      {spend({100, 100, 100}), {.money = 300}, nullptr},
      {combine(""), {}, str::notSelectedChara},
      {combine("spare"), {.money = 1999}, str::tarinaiMoney},
      {combine("spare"), {.money = 2000}, nullptr},
      {combine("locked"), {.money = 2000}, str::notOffered},
      {combine("stranger"), {.money = 2000}, str::notOffered},
      {sell(""), {}, str::notSelectedChara},
      {sell("f001"), {}, str::notOffered},
      {sell("locked"), {}, str::notOffered},
      {sell("already sold"), {}, str::notOffered},
      {[](Cont& cont) { return sellItems(cont, {}); }, {}, str::notSelectedItem},
      {call(""), {}, str::noName},
      {call(" "), {}, nullptr},
      {call("あいうえお"), {}, nullptr},
      {call("あいうえお!"), {}, str::nameOverLen},
      {grow("f001"), {}, str::needAkachidori},
      {grow("spare"), {.plovers = 1}, str::notOffered},
  });
}

}  // namespace
}  // namespace pelloran::rules
