// Chapters 1 to 9.
#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "questParam/campaign/Chapter.h"

namespace pelloran {
namespace {

// Leaving out unLocking gives an empty list, which isQuestOpenL passes, so this chapter is open
// from the start. The two values in changeWave fill target and rate, while the replacement and the
// jackpot keep their defaults. The rate is per mille: stage 1 draws for its two e_mango entries at
// 20, so each turns with a chance of 2%, and a total luck of 250 makes that 4%. The enemy names
// are views of string literals, so copying the waves for a battle copies no text and leaves
// nothing dangling.
Chapter chapter1() {
  return {
      .viewName = str::questViewName::kudamonon,
      .battle = {.scenery = {.skyColor = Color::paleturquoise,
                             .earthGroundColor = Color::yellowgreen,
                             .moveSkyType = MoveSkyType::cloud},
                 .satanCharaType = "satan00200"},
      .stages =
          {
              {.questMoney = 0,
               .changeWave = {"e_mango", 20},
               .wave = {{"e_mango", "e_melon", "e_mango", "e_melon"}}},
              {.questMoney = 0,
               .changeWave = {"e_mango", 20},
               .wave = {{"e_melon", "e_mango", "e_melon", "e_mango"},
                        {"e_melon", "e_mango", "e_melon", "e_melon"}}},
              {.questMoney = 0,
               .changeWave = {"e_mango", 20},
               .wave = {{"e_mango", "e_melon", "e_mango"},
                        {"e_melon", "e_melon", "e_melon"},
                        {"e_melon", "e_melon", "e_melon", "e_melon"}}},
              {.questMoney = 0,
               .changeWave = {"e_mango", 50},
               .wave = {{"e_mango", "e_melon", "e_muscat"},
                        {"e_melon", "e_mango", "e_melon", "e_melon"},
                        {"e_melon", "e_muscat", "e_melon", "e_mango"}}},
              {.questMoney = 30,
               .changeWave = {"e_mango", 50},
               .wave = {{"e_melon", "e_muscat", "e_melon", "e_melon"},
                        {"e_melon", "e_muscat", "e_mango", "e_melon"},
                        {"e_melon", "e_muscat", "e_muscat", "e_mango"}}},
          },
  };
}

// The 1 in unLocking asks for every stage of chapter 1, not just its last. How often a treasure
// enemy comes depends on the number of targets as well as the rate. Stage 2 has three e_melon
// entries at 50 per mille, about 0.15 swaps a battle without luck, while stages 3 and 4 each hold
// a single e_mayoBird and so can yield one at most. Battle fields that are not named keep their
// defaults, such as a field of g::CW and a regular kind.
Chapter chapter2() {
  return {
      .viewName = str::questViewName::vegetable,
      .unLocking = {1},
      .battle = {.scenery = {.skyColor = Color::paleturquoise,
                             .earthGroundColor = Color::yellowgreen,
                             .wood = Wood::shinrin,
                             .moveSkyType = MoveSkyType::cloud},
                 .satanCharaType = "satan01000"},
      .stages =
          {
              {.questMoney = 30,
               .changeWave = {"e_papri", 20},
               .wave = {{"e_melon", "e_papri", "e_papri", "e_melon"},
                        {"e_papri", "e_melon", "e_papri", "e_melon"}}},
              {.questMoney = 30,
               .changeWave = {"e_melon", 50},
               .wave = {{"e_melon", "e_papri", "e_papri", "e_melon"},
                        {"e_melon", "e_papri", "e_papri", "e_mayoBird"}}},
              {.questMoney = 30,
               .changeWave = {"e_mayoBird", 50},
               .wave = {{"e_radish", "e_papri", "e_papri", "e_radish"},
                        {"e_papri", "e_radish", "e_radish", "e_radish"},
                        {"e_radish", "e_papri", "e_mayoBird", "e_radish"}}},
              {.questMoney = 30,
               .changeWave = {"e_mayoBird", 50},
               .wave = {{"e_radish", "e_radish", "e_radish", "e_radish", "e_radish"},
                        {"e_radish", "e_papri", "e_papri", "e_radish", "e_radish"},
                        {"e_radish", "e_radish", "e_radish", "e_mayoBird", "e_radish"}}},
              {.questMoney = 70,
               .changeWave = {"e_mayoBird", 50},
               .wave = {{"e_papri", "e_radish", "e_radish", "e_papri", "e_radish"},
                        {"e_radish", "e_radish", "e_papri", "e_papri", "e_radish"},
                        {"e_radish", "e_radish", "e_radishRob", "e_radish", "e_radish"}}},
          },
  };
}

// Waits for chapter 1 alone, so it opens together with chapter 2. The limit of two fighters sits
// in battle and therefore holds for all five stages. Names are compared whole, so a target of
// e_capibara leaves e_capibaraS alone, and the other way round. Stage 1 has a rate of only 5,
// where rounding down shows: a total luck of 49 gives 5 * 299 / 250, still 5, and a luck of 50
// gives 6. The initialisers must follow the order of the members, which is why allyLimit comes
// last.
Chapter chapter3() {
  return {
      .viewName = str::questViewName::capibara,
      .unLocking = {1},
      .battle = {.scenery = {.skyColor = Color::kiaka,
                             .earthGroundColor = Color::mokuranjiki,
                             .wood = Wood::onsen_capibara,
                             .woodFrontTrans = WoodFrontTrans::yuge,
                             .moveSkyType = MoveSkyType::cloud},
                 .satanCharaType = "satan01000",
                 .allyLimit = 2},
      .stages =
          {
              {.questMoney = 0,
               .changeWave = {"e_capibaraS", 5},
               .wave = {{"e_capibaraS", "e_capibaraS", "e_capibaraS"}}},
              {.questMoney = 50,
               .changeWave = {"e_capibara", 50},
               .wave = {{"e_capibaraS", "e_capibaraS", "e_capibaraS"},
                        {"e_capibaraS", "e_capibara", "e_capibaraS"}}},
              {.questMoney = 50,
               .changeWave = {"e_capibara", 50},
               .wave = {{"e_capibaraS", "e_capibaraS", "e_capibaraS"},
                        {"e_capibaraS", "e_capibara", "e_capibaraS"},
                        {"e_capibara", "e_capibara", "e_capibaraS"}}},
              {.questMoney = 50,
               .changeWave = {"e_capibaraS", 50},
               .wave = {{"e_capibara", "e_capibaraS", "e_capibara"},
                        {"e_capibaraS", "e_capibara", "e_capibaraS"},
                        {"e_capibara", "e_capibara", "e_capibaraS"}}},
              {.questMoney = 50,
               .changeWave = {"e_capibaraS", 50},
               .wave = {{"e_capibara", "e_capibaraS", "e_capibara"},
                        {"e_capibaraS", "e_capibara", "e_capibaraS"},
                        {"e_capibara", "e_capibara", "e_capibaraS"},
                        {"e_capibaraS", "e_capibara", "e_capibaraS"}}},
          },
  };
}

// Needs both chapters 1 and 2 cleared; chapter 3 is a side branch that this one does not ask for.
// In stage 1 each of the five enemies is a target, so five separate draws are made at 5 per mille,
// a chance of about 2.5% that at least one turns. The swap replaces entries and adds none, so
// enemyCount() is 5 either way. In stage 4 the target is e_trfChoco again, with four entries at 50
// per mille, or 0.2 swaps a battle on average.
Chapter chapter4() {
  return {
      .viewName = str::questViewName::choco,
      .unLocking = {1, 2},
      .battle = {.scenery = {.skyColor = Color::white,
                             .earthGroundColor = Color::uguisucha,
                             .moveSkyType = MoveSkyType::cloud,
                             .bMountType = MountType::choco},
                 .satanCharaType = "satan02000"},
      .stages =
          {
              {.questMoney = 80,
               .changeWave = {"e_trfChoco", 5},
               .wave = {{"e_trfChoco", "e_trfChoco"}, {"e_trfChoco", "e_trfChoco", "e_trfChoco"}}},
              {.questMoney = 80,
               .changeWave = {"e_donuts", 50},
               .wave = {{"e_trfChoco", "e_trfChoco", "e_donuts", "e_trfChoco"},
                        {"e_donuts", "e_trfChoco", "e_trfChoco", "e_trfChoco"}}},
              {.questMoney = 120,
               .changeWave = {"e_donuts", 50},
               .wave = {{"e_trfChoco", "e_trfChoco", "e_donuts"},
                        {"e_cookieMon", "e_trfChoco", "e_donuts", "e_trfChoco"},
                        {"e_trfChoco", "e_trfChoco", "e_donuts", "e_trfChoco"}}},
              {.questMoney = 120,
               .changeWave = {"e_trfChoco", 50},
               .wave = {{"e_donuts", "e_cookieMon", "e_trfChoco", "e_donuts"},
                        {"e_cookieMon", "e_trfChoco", "e_donuts", "e_donuts", "e_trfChoco"},
                        {"e_cookieMon", "e_cookieMon", "e_donuts", "e_trfChoco", "e_donuts"}}},
              {.questMoney = 120,
               .changeWave = {"e_trfChoco", 50},
               .wave = {{"e_donuts", "e_trfChoco", "e_donuts", "e_donuts", "e_cookieMon"},
                        {"e_cookieMon", "e_cookieMon", "e_donuts", "e_trfChoco", "e_donuts"},
                        {"e_donuts", "e_donuts", "e_donuts", "e_trfChoco", "e_donuts"}}},
          },
  };
}

// An indoor scene: moveSkyType is left out, so that optional stays empty, and the ground is given
// by a texture with no colour of its own named here. Clearing chapter 4 opens this chapter and
// chapter 6 at once. Stage 5 has six e_hochoDog entries over its four waves, so at 50 per mille it
// averages 0.3 swaps without luck. One swap in four is a jackpot, which makes the chance of
// e_kinkoYellow 12.5 per mille for each target, against 37.5 for e_kinko.
Chapter chapter5() {
  return {
      .viewName = str::questViewName::kitchen,
      .unLocking = {4},
      .battle = {.scenery = {.skyColor = Color::mokuranjiki,
                             .earthGroundTexture = EarthGroundTexture::floor_brown,
                             .wood = Wood::interior_001},
                 .satanCharaType = "satan02000"},
      .stages =
          {
              {.questMoney = 100,
               .changeWave = {"e_mango", 10},
               .wave = {{"e_mango", "e_fryDog", "e_mango"}, {"e_mango", "e_fryDog", "e_mango"}}},
              {.questMoney = 100,
               .changeWave = {"e_mango", 50},
               .wave = {{"e_fryDog", "e_mango"},
                        {"e_mango", "e_fryDog", "e_mango"},
                        {"e_mango", "e_fryDog", "e_mango", "e_fryDog"}}},
              {.questMoney = 160,
               .changeWave = {"e_fryDog", 50},
               .wave = {{"e_hochoDog", "e_fryDog", "e_hochoDog"},
                        {"e_hochoDog", "e_fryDog", "e_hochoDog", "e_hochoDog"},
                        {"e_fryDog", "e_hochoDog", "e_hochoDog", "e_fryDog"}}},
              {.questMoney = 160,
               .changeWave = {"e_fryDog", 50},
               .wave = {{"e_hochoDog", "e_fryDog", "e_hochoDog", "e_hochoDog"},
                        {"e_tajin", "e_fryDog", "e_hochoDog", "e_hochoDog"},
                        {"e_fryDog", "e_tajin", "e_hochoDog", "e_fryDog"}}},
              {.questMoney = 160,
               .changeWave = {"e_hochoDog", 50},
               .wave = {{"e_tajin", "e_fryDog", "e_hochoDog", "e_hochoDog"},
                        {"e_tajin", "e_fryDog", "e_hochoDog", "e_hochoDog"},
                        {"e_fryDog", "e_tajin", "e_hochoDog", "e_fryDog"},
                        {"e_fryDog", "e_tajin", "e_hochoDog", "e_tajin"}}},
          },
  };
}

// The only one of chapters 1 to 9 with a situation; leaving that field out means fair weather. It
// belongs to battle, so it rains in all five stages. Chapters 7 to 9 do not wait for this one. In
// stage 5 the target is e_melon, found once in the first wave, twice in the second and not at all
// in the third. An enemy that does not match is skipped before the roll, so the third wave uses no
// random numbers and is played as written.
Chapter chapter6() {
  return {
      .viewName = str::questViewName::rainyOrchard,
      .unLocking = {4},
      .battle = {.scenery = {.skyColor = Color::silver,
                             .earthGroundColor = Color::yellowgreen,
                             .moveSkyType = MoveSkyType::cloud},
                 .situation = Situation::rain,
                 .satanCharaType = "satan02000"},
      .stages =
          {
              {.questMoney = 0,
               .changeWave = {"e_mango", 10},
               .wave = {{"e_mango", "e_melon", "e_mango", "e_melon"}}},
              {.questMoney = 50,
               .changeWave = {"e_mango", 50},
               .wave = {{"e_mango", "e_budo", "e_melon", "e_mango"},
                        {"e_mango", "e_melon", "e_mango", "e_melon"}}},
              {.questMoney = 160,
               .changeWave = {"e_mango", 50},
               .wave = {{"e_budo", "e_melon", "e_melon", "e_mango"},
                        {"e_melon", "e_mango", "e_budo", "e_melon"},
                        {"e_melon", "e_melon", "e_budo"}}},
              {.questMoney = 160,
               .changeWave = {"e_mango", 50},
               .wave = {{"e_budo", "e_melon", "e_mango", "e_melon"},
                        {"e_mango", "e_melon", "e_budo", "e_melon"},
                        {"e_budo", "e_melon", "e_budo", "e_melon"}}},
              {.questMoney = 160,
               .changeWave = {"e_melon", 50},
               .wave = {{"e_budo", "e_mango", "e_melon", "e_mango"},
                        {"e_budo", "e_mango", "e_melon", "e_melon"},
                        {"e_mango", "e_budo", "e_budo", "e_budo"}}},
          },
  };
}

// Opened by chapter 5, with chapter 6 left optional. The limit of three fighters replaces the
// default g::charaDeckTotal for the whole chapter. Stage 4 has its only e_papri in the first wave,
// so the later waves can't bring a treasure enemy. In stage 5 the target e_radish stands twice in
// the first wave and once in the second; the e_radishRob in the third is a different name and is
// never swapped. That makes three draws at 50 per mille, or 100 per mille with a total luck of
// 250.
Chapter chapter7() {
  return {
      .viewName = str::questViewName::asparagusField,
      .unLocking = {5},
      .battle = {.scenery = {.skyColor = Color::paleturquoise,
                             .earthGroundColor = Color::yellowgreen,
                             .wood = Wood::shinrin,
                             .moveSkyType = MoveSkyType::cloud},
                 .satanCharaType = "satan04000",
                 .allyLimit = 3},
      .stages =
          {
              {.questMoney = 30,
               .changeWave = {"e_papri", 10},
               .wave = {{"e_papri", "e_papri", "e_radish", "e_radish"},
                        {"e_radish", "e_radish", "e_papri", "e_mayoBird"}}},
              {.questMoney = 120,
               .changeWave = {"e_asupara", 50},
               .wave = {{"e_radish", "e_asupara", "e_radish"},
                        {"e_asupara", "e_radish", "e_radish"},
                        {"e_radish", "e_asupara", "e_mayoBird", "e_radish"}}},
              {.questMoney = 200,
               .changeWave = {"e_asupara", 50},
               .wave = {{"e_asupara", "e_papri", "e_radish"},
                        {"e_asupara", "e_radish", "e_radish", "e_radish"},
                        {"e_asupara", "e_mayoBird", "e_mayoBird", "e_radish"}}},
              {.questMoney = 200,
               .changeWave = {"e_papri", 50},
               .wave = {{"e_radish", "e_radish", "e_papri", "e_asprW_sldR"},
                        {"e_asprW_sldR", "e_radish", "e_asupara", "e_radish"},
                        {"e_asprW_sldR", "e_radish", "e_mayoBird", "e_radish"}}},
              {.questMoney = 200,
               .changeWave = {"e_radish", 50},
               .wave = {{"e_asprW_sldR", "e_radish", "e_asupara", "e_radish"},
                        {"e_asprW_sldR", "e_asupara", "e_asupara", "e_radish"},
                        {"e_asprW_sldR", "e_asupara", "e_asupara", "e_radishRob", "e_asprW_sldR"}}},
          },
  };
}

// Sets gameWidth, which has to come before scenery because initialisers follow member order. The
// enemy fortress is placed from that width: satanX() is gameWidth - 48, so it stands half of g::CW
// further right than in a normal field, and the right wall of terminusWall() moves with it.
// Nothing else needs adjusting for the wider field here. Stage 5 is the longest of chapters 1 to 9
// in waves: five of them with 3, 3, 4, 4 and 4 enemies, 18 in all, of which four are e_hochoDog
// targets.
Chapter chapter8() {
  return {
      .viewName = str::questViewName::longKitchen,
      .unLocking = {7},
      .battle = {.gameWidth = wideField,
                 .scenery = {.skyColor = Color::mokuranjiki,
                             .earthGroundTexture = EarthGroundTexture::floor_brown,
                             .wood = Wood::interior_001},
                 .satanCharaType = "satan04000"},
      .stages =
          {
              {.questMoney = 160,
               .changeWave = {"e_mayoBird", 20},
               .wave = {{"e_hochoDog", "e_hochoDog", "e_hochoDog", "e_hochoDog"},
                        {"e_hochoDog", "e_hochoDog", "e_mayoBird", "e_hochoDog"}}},
              {.questMoney = 160,
               .changeWave = {"e_mayoBird", 50},
               .wave = {{"e_fryDog", "e_hochoDog", "e_hochoDog"},
                        {"e_fryDog", "e_hochoDog", "e_hochoDog", "e_hochoDog"},
                        {"e_fryDog", "e_mayoBird", "e_mayoBird", "e_hochoDog"}}},
              {.questMoney = 200,
               .changeWave = {"e_mayoBird", 50},
               .wave = {{"e_fryDog", "e_radish", "e_asprW_sldR"},
                        {"e_fryDog", "e_radish", "e_hochoDog"},
                        {"e_asprW_sldR", "e_radish", "e_hochoDog", "e_hochoDog"},
                        {"e_fryDog", "e_mayoBird", "e_mayoBird", "e_hochoDog"}}},
              {.questMoney = 200,
               .changeWave = {"e_hochoDog", 50},
               .wave = {{"e_radish", "e_radish", "e_tajin", "e_tajin", "e_hochoDog"},
                        {"e_asprW_sldR", "e_tajin", "e_tajin", "e_hochoDog"},
                        {"e_radish", "e_radishRob", "e_asprW_sldR", "e_tajin", "e_mayoBird"}}},
              {.questMoney = 200,
               .changeWave = {"e_hochoDog", 50},
               .wave = {{"e_radish", "e_tajin", "e_hochoDog"},
                        {"e_asprW_sldR", "e_tajin", "e_hochoDog"},
                        {"e_fryDog", "e_asprW_sldR", "e_asupara", "e_asprW_sldR"},
                        {"e_radishRob", "e_fryDog", "e_hochoDog", "e_hochoDog"},
                        {"e_asprW_sldR", "e_tajin", "e_radish", "e_mayoBird"}}},
          },
  };
}

// Needs chapter 8 cleared, which in turn asks for 7, 5, 4, and then 1 and 2. Each chapter builds
// its own battle record, so the wide field of chapter 8 does not carry over and gameWidth is g::CW
// again. In each stage here the target stands only in the last wave, so a treasure enemy can come
// only at the end. Stage 3, for instance, has two e_spaMon there at 50 per mille: 0.1 swaps a
// battle without luck, or 0.3 when a total luck of 500 trebles the rate.
Chapter chapter9() {
  return {
      .viewName = str::questViewName::diningTable,
      .unLocking = {8},
      .battle = {.scenery = {.skyColor = Color::mokuranjiki,
                             .earthGroundTexture = EarthGroundTexture::floor_brown,
                             .wood = Wood::interior_001},
                 .satanCharaType = "satan06000"},
      .stages =
          {
              {.questMoney = 160,
               .changeWave = {"e_mayoBird", 20},
               .wave = {{"e_salad", "e_salad"}, {"e_mayoBird", "e_mayoBird", "e_salad", "e_salad"}}},
              {.questMoney = 160,
               .changeWave = {"e_coffee", 50},
               .wave = {{"e_salad", "e_salad", "e_salad"}, {"e_salad", "e_coffee", "e_coffee", "e_salad"}}},
              {.questMoney = 240,
               .changeWave = {"e_spaMon", 50},
               .wave = {{"e_salad", "e_salad", "e_salad", "e_salad"},
                        {"e_spaMon", "e_spaMon", "e_salad", "e_coffee", "e_salad"}}},
              {.questMoney = 240,
               .changeWave = {"e_coffee", 50},
               .wave = {{"e_salad", "e_salad", "e_salad"},
                        {"e_salad_sldR", "e_salad", "e_salad"},
                        {"e_salad_sldR", "e_spaMon", "e_spaMon", "e_coffee", "e_coffee"}}},
              {.questMoney = 240,
               .changeWave = {"e_spaMon", 50},
               .wave = {{"e_salad", "e_salad", "e_salad"},
                        {"e_salad_sldR", "e_salad", "e_salad", "e_salad"},
                        {"e_salad_sldR", "e_spaMon", "e_salad_sldR", "e_coffee", "e_salad"}}},
          },
  };
}

}  // namespace

// The order matters, because a chapter's number is its place in this list. The unLocking lists use
// those numbers, and so do the stage ids: the fifth stage of the third entry is "3_5". Inserting
// or moving a chapter would point both at other content, and stages already recorded as won would
// count for the wrong ones. campaign() puts the late chapters straight after these, so there must
// be exactly nine for the next to be number 10. Each call builds a fresh list; campaign() is what
// keeps one.
std::vector<Chapter> earlyChapters() {
  return {chapter1(), chapter2(), chapter3(), chapter4(), chapter5(),
          chapter6(), chapter7(), chapter8(), chapter9()};
}

}  // namespace pelloran
