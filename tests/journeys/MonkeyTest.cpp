// The game cannot be broken by playing. These runs are short; for a long one, with other seeds:
//
//   MONKEY_TICKS=500000 MONKEY_SEED=100 ./test.sh --sanitize -R MonkeyRun
//
// Each case then plays that many ticks, with its own seed added to that one.
#include <gmock/gmock.h>

#include <cstdlib>

#include "gen/widget/ScreenCover.h"
#include "journeys/Monkey.h"
#include "scene/Screen.h"
#include "support/savedGames.h"

namespace pelloran {
namespace {

const UnixTime today = DriverOptions{}.time;

int setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : usual;
}

struct Start {
  const char* name;
  int seed;
  Cont (*saved)(UnixTime);  // null for a first run
};

template <class Case>
std::string nameOf(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

class MonkeyRun : public testing::TestWithParam<Start> {};

TEST_P(MonkeyRun, BreaksNothing) {
  const Start& start = GetParam();
  Monkey monkey(setting("MONKEY_SEED", 0) + start.seed,
                start.saved ? std::optional(start.saved(today)) : std::nullopt);
  monkey.play(setting("MONKEY_TICKS", 15000));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyRun,
                         testing::Values(Start{"Fresh", 1, nullptr}, Start{"MidGame", 2, midGame},
                                         Start{"MidGameAgain", 3, midGame}, Start{"Full", 4, fullGame}),
                         nameOf<Start>);

TEST(Monkey, ReachesEveryScreenAndOverlay) {
  Monkey monkey(5, midGame(today));
  while (!monkey.unvisited().empty() && monkey.ticks() < 400000) monkey.play(100);
  EXPECT_THAT(monkey.unvisited(), testing::IsEmpty());
}

struct Sabotage {
  const char* name;
  void (*commit)(Screen&);
  const char* complaint;
};

class MonkeyNotices : public testing::TestWithParam<Sabotage> {};

TEST_P(MonkeyNotices, TheFault) {
  Monkey monkey(6, midGame(today));
  GameDriver& game = monkey.game();
  game.until(to::Movie::id);
  game.app().services().navigator.gotoScene(to::Setting{});
  game.until(idOf(to::Setting{}));

  GetParam().commit(dynamic_cast<Screen&>(*game.platform().scenes.current()));
  EXPECT_THAT(
      [&] {
        monkey.rest(1000);  // or it might well leave before it has had time to wonder
        monkey.play(20000);
      },
      testing::ThrowsMessage<MonkeyFault>(testing::StartsWith(GetParam().complaint)));
}

// On the settings screen the tabs would still lead away.
const Sabotage sabotages[] = {
    {"LockLeftDown", [](Screen& screen) { screen.setTapEnabled(false); }, "stuck"},
    {"CoverLeftDown", [](Screen& screen) { ScreenCover(screen.view()); }, "stuck"},
    {"Debt", [](Screen& screen) { screen.cont().gachaItem = -1; }, "overdrawn"},
    {"BadSave",
     [](Screen& screen) {
       screen.cont().chara.begin()->second.CT = "nobody";
       screen.services().saver.save();
     },
     "damaged save"},
};

INSTANTIATE_TEST_SUITE_P(Sabotaged, MonkeyNotices, testing::ValuesIn(sabotages), nameOf<Sabotage>);

}  // namespace
}  // namespace pelloran
