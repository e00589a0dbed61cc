/*
 * Checks the random swapping of enemies in a wave and the luck that raises its chance. Prepared
 * draws fix the exact rules first: who causes a draw and where the limits lie. A large seeded
 * sample then compares the quests' own settings with the expected odds per thousand.
 */
#include "questParam/ChangeWave.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "questParam/quests.h"

namespace pelloran {
namespace {

// Gives the listed draws in turn.
struct LoadedDice : Random {
  explicit LoadedDice(std::vector<int> list) : draws(std::move(list)) {}
  // The requested range is ignored, and a draw beyond the list throws.
  int between(int, int) override { return draws.at(used++); }

  std::vector<int> draws;
  std::size_t used = 0;
};

TEST(LuckCoeff, ScalesAChanceAndRoundsDown) {
  const struct {
    int luck, perMille, scaled;
  } cases[] = {{0, 50, 50}, {4, 50, 50}, {5, 50, 51}, {40, 25, 29}, {250, 5, 10}, {500, 80, 240}};
  for (const auto& [luck, perMille, scaled] : cases) EXPECT_EQ(LuckCoeff(luck).scale(perMille), scaled);
}

TEST(ChangeWave, DrawsOnlyForTargetsAndSwapsUpToTheScaledRate) {
  const ChangeWave swap{"e_mango", 20};
  // A luck of 250 doubles the rate of 20 to 40, so 41 misses and 40 hits. Only a hit draws again,
  // for the jackpot.
  LoadedDice dice({41, /* swapped: */ 40, 2, /* swapped, jackpot: */ 1, 1});
  const Waves played =
      swap({{"e_mango", "e_melon", "e_mango"}, {"e_melon", "e_mango"}}, LuckCoeff(250), dice);
  EXPECT_EQ(played, (Waves{{"e_mango", "e_melon", "e_kinko"}, {"e_melon", "e_kinkoYellow"}}));
  EXPECT_EQ(dice.used, dice.draws.size());
}

TEST(ChangeWave, RareEnemiesComeAtTheirOdds) {
  const struct {
    std::string_view stage, enemy;
    double perMille;
  } cases[] = {
      {"1_4", "e_kinko", 37.5},
      {"1_4", "e_kinkoYellow", 12.5},
      {"bonus_kinko", "e_kinkoBig", 80.0 / 3},
      {"bonus_kinko", "e_kinkoHT", 160.0 / 3},
      {"bonus_kinkoRed", "e_kinkoRedBig", 40},
      {"bonus_manimani", "e_gamaguchi_L", 40},
  };
  constexpr int thousands = 100;
  Random random(1);
  for (const auto& [stage, enemy, perMille] : cases) {
    const ChangeWave& swap = questParam(stage).changeWave.value();
    // In 100,000 draws the rarest enemy comes about 1250 times. The margin of 125 is some 3.5
    // standard deviations, and the fixed seed keeps the result repeatable.
    const Wave played = swap({Wave(thousands * 1000, swap.target)}, LuckCoeff(), random).front();
    EXPECT_NEAR(1.0 * std::ranges::count(played, enemy) / thousands, perMille, perMille / 10) << enemy;
  }
}

}  // namespace
}  // namespace pelloran
