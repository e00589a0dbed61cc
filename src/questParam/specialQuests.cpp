/*
 * Makes the quests outside the campaign from two templates, one for bonus stages and one for
 * practice modes, plus a bare debug entry. buildQuests appends them after the campaign in the
 * order given here, and questParam finds them by their exact id.
 */
#include "questParam/specialQuests.h"

#include "gen/catalog/Color.h"

namespace pelloran {
namespace {

// With no mountain passed, bMountType stays empty, as in the practice and debug quests.
Scenery openCountry(Rgb sky = Color::paleturquoise, Rgb ground = Color::yellowgreen,
                    std::optional<MountType> mountain = {}) {
  return {
      .skyColor = sky, .earthGroundColor = ground, .moveSkyType = MoveSkyType::cloud, .bMountType = mountain};
}

// Nothing but the swap's target comes, in two waves of the given lengths.
QuestParam bonus(std::string questS_id, const Scenery& scenery, int first, int second,
                 const ChangeWave& swap) {
  // Wave(n, name) repeats the name n times: bonus_kinko passes 2 and 3, giving waves of two and
  // three e_kinko. Taking the name from the swap keeps the waves and the target in step.
  return {.questS_id = std::move(questS_id),
          .kind = QuestKind::bonus,
          .scenery = scenery,
          .satanCharaType = "satan01000",
          .wave = {Wave(first, swap.target), Wave(second, swap.target)},
          .changeWave = swap};
}

QuestParam practice(std::string questS_id, QuestKind kind, std::optional<int> allyLimit) {
  // The three modes differ only in id, kind and allyLimit: the deck total for confirm, 1 for
  // attackView, and no value at all for modKamehameha.
  return {.questS_id = std::move(questS_id),
          .kind = kind,
          .scenery = openCountry(),
          .satanCharaType = "satanConfirm",
          .enemyRefreshCount = 80,
          .isWaveInfinity = true,
          .wave = {{"e_kakashi_L", "e_kakashi_S"}},
          .allyLimit = allyLimit};
}

}  // namespace

std::vector<QuestParam> specialQuests() {
  return {
      bonus("bonus_kinko", openCountry(Color::konjiki, Color::yellowgreen, MountType::mountain003y), 2, 3,
            {.target = "e_kinko", .rate = 80, .replacement = "e_kinkoHT", .jackpot = {{"e_kinkoBig", 3}}}),
      bonus("bonus_kinkoRed", openCountry(Color::kiaka, Color::konjiki, MountType::mountain004r), 2, 3,
            {.target = "e_kinkoRed", .rate = 40, .replacement = "e_kinkoRedBig", .jackpot = std::nullopt}),
      bonus("bonus_manimani", openCountry(Color::konjiki, Color::mokuranjiki, MountType::mountain001), 3, 2,
            {.target = "e_gamaguchi_M", .rate = 40, .replacement = "e_gamaguchi_L", .jackpot = std::nullopt}),
      practice("confirm", QuestKind::confirm, g::charaDeckTotal),
      practice("attackView", QuestKind::attackView, 1),
      practice("modKamehameha", QuestKind::modKamehameha, std::nullopt),
      {.questS_id = "debug", .scenery = openCountry(), .satanCharaType = "satan04000", .wave = {{"e_pisu"}}},
  };
}

}  // namespace pelloran
