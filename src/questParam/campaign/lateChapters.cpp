// Chapters 10 to 19.
#include "gen/catalog/Color.h"
#include "gen/catalog/str.h"
#include "questParam/campaign/Chapter.h"

namespace pelloran {
namespace {

Chapter chapter10() {
  // Designated initializers must follow the order in which the fields are declared, so a new one
  // has to go in its declared place, as .banner does between .unLocking and .battle. The pair
  // {"e_asupara", 50} fills changeWave by position, target before rate, and gives no replacement
  // or jackpot. The target stands once in the single wave, as the last of five entries.
  return {
      .viewName = str::questViewName::carrotCannon,
      .unLocking = {9},
      .banner = "ninjinBaz_416120",
      .battle = {.scenery = {.skyColor = Color::shikkoku,
                             .earthGroundColor = Color::mokuranjiki,
                             .wood = Wood::shinrin,
                             .isDark = true},
                 .satanCharaType = "satan06000"},
      .stages =
          {
              {.questMoney = 240,
               .changeWave = {"e_asupara", 50},
               .wave = {{"e_asprW_sldR", "e_ninjinBaz", "e_radish", "e_radish", "e_asupara"}}},
          },
  };
}

// Stages are numbered by their place in the list, so these five become 11_1 to 11_5, and one put
// in the middle would rename those after it. The first stage holds six e_hisha in two waves, all
// of them the target, at rate 5. In the last, the target e_kaku is missing from the first wave and
// stands once in each of the other two.
Chapter chapter11() {
  // fMountType and the bMountType of later chapters both take a MountType, so writing one for the
  // other still compiles and only the scene would show the mistake.
  return {
      .viewName = str::questViewName::shogi,
      .unLocking = {10},
      .battle = {.scenery = {.skyColor = Color::paleturquoise,
                             .earthGroundColor = Color::yellowgreen,
                             .moveSkyType = MoveSkyType::cloud,
                             .fMountType = MountType::syogi},
                 .satanCharaType = "satan06000"},
      .stages =
          {
              {.questMoney = 120,
               .changeWave = {"e_hisha", 5},
               .wave = {{"e_hisha", "e_hisha", "e_hisha"}, {"e_hisha", "e_hisha", "e_hisha"}}},
              {.questMoney = 120,
               .changeWave = {"e_kaku", 50},
               .wave = {{"e_hisha", "e_hisha", "e_kaku"}, {"e_hisha", "e_hisha", "e_kaku", "e_kaku"}}},
              {.questMoney = 200,
               .changeWave = {"e_kaku", 50},
               .wave = {{"e_hisha", "e_hisha", "e_kaku", "e_kaku"},
                        {"e_kaku", "e_kaku", "e_hisha", "e_hisha"}}},
              {.questMoney = 200,
               .changeWave = {"e_kaku", 50},
               .wave = {{"e_hisha", "e_hisha", "e_kaku", "e_kaku"},
                        {"e_hisha", "e_hisha", "e_kaku", "e_osho"}}},
              {.questMoney = 200,
               .changeWave = {"e_kaku", 50},
               .wave = {{"e_hisha", "e_hisha", "e_hisha"},
                        {"e_hisha", "e_kaku", "e_osho"},
                        {"e_kaku", "e_hisha", "e_hisha", "e_osho"}}},
          },
  };
}

// unLocking holds 8 here, between chapters that hold 10 and 11, so it can't be worked out from a
// chapter's own position. The first stage's questMoney of 0 is an amount like the others:
// campaignQuest assigns it without a test, so it doesn't fall back on a value in .battle. In the
// third stage the target e_shiitake stands twice, both in the second wave; e_shiitakeL is a
// different name.
Chapter chapter12() {
  return {
      .viewName = str::questViewName::mushrooms,
      .unLocking = {8},
      .battle = {.scenery = {.skyColor = Color::silver,
                             .earthGroundColor = Color::yellowgreen,
                             .wood = Wood::shinrin,
                             .moveSkyType = MoveSkyType::cloud},
                 .situation = Situation::rain,
                 .satanCharaType = "satan04000"},
      .stages =
          {
              {.questMoney = 0,
               .changeWave = {"e_mash", 10},
               .wave = {{"e_mash", "e_shiitake", "e_mash", "e_mash"}}},
              {.questMoney = 80,
               .changeWave = {"e_shiitake", 50},
               .wave = {{"e_mash", "e_shiitake", "e_mash"}, {"e_mash", "e_mash", "e_mash", "e_shiitake"}}},
              {.questMoney = 80,
               .changeWave = {"e_shiitake", 50},
               .wave = {{"e_mash", "e_shiitakeL", "e_mash", "e_mash"},
                        {"e_shiitakeL", "e_mash", "e_shiitake", "e_shiitake"}}},
          },
  };
}

// The last stage is the longest in this file: four waves of 3, 5, 4 and 5 entries, 17 in all. It
// targets e_okeGhost, which stands only at the end of the fourth wave, twice, while the four
// stages before it target e_capibara. In the fourth of these, e_capibara stands twice in each of
// the first two waves and not at all in the third. The 11 in unLocking is also held by chapter14,
// so the numbers there need not be unique.
Chapter chapter13() {
  return {
      .viewName = str::questViewName::hotSpringTown,
      .unLocking = {11},
      .battle = {.scenery = {.skyColor = Color::kiaka,
                             .earthGroundColor = Color::mokuranjiki,
                             .wood = Wood::onsen_doko,
                             .woodFrontTrans = WoodFrontTrans::yuge,
                             .moveSkyType = MoveSkyType::cloud},
                 .satanCharaType = "satan08000"},
      .stages =
          {
              {.questMoney = 0,
               .changeWave = {"e_capibara", 20},
               .wave = {{"e_asupara", "e_onsenManW", "e_onsenManCha", "e_onsenManW"},
                        {"e_budo", "e_capibara", "e_onsenManW", "e_onsenManCha"}}},
              {.questMoney = 80,
               .changeWave = {"e_capibara", 50},
               .wave = {{"e_asupara", "e_onsenManW", "e_onsenManCha", "e_budo"},
                        {"e_budo", "e_capibara", "e_capibara", "e_okeGhost", "e_onsenManCha"}}},
              {.questMoney = 200,
               .changeWave = {"e_capibara", 50},
               .wave = {{"e_asupara", "e_onsenManW", "e_budo", "e_budo", "e_asupara"},
                        {"e_budo", "e_okeGhost", "e_capibara", "e_okeGhost", "e_onsenManCha"}}},
              {.questMoney = 200,
               .changeWave = {"e_capibara", 50},
               .wave = {{"e_onsenManW", "e_capibara", "e_budo", "e_capibara"},
                        {"e_budo", "e_capibara", "e_capibara", "e_asupara", "e_onsenManCha"},
                        {"e_osho", "e_onsenManW", "e_onsenManW", "e_okeGhost", "e_asupara"}}},
              {.questMoney = 200,
               .changeWave = {"e_okeGhost", 50},
               .wave = {{"e_asupara", "e_asupara", "e_asupara"},
                        {"e_onsenManW", "e_asupara", "e_capibara", "e_onsenManW", "e_budo"},
                        {"e_budo", "e_asupara", "e_osho", "e_onsenManCha"},
                        {"e_onsenManCha", "e_onsenManW", "e_osho", "e_okeGhost", "e_okeGhost"}}},
          },
  };
}

// The target moves on from e_samon to e_maguro, then e_ikura for two stages, then e_uni, and each
// stands in the waves of its own stage; keep the two in step when editing. In the last stage e_uni
// stands 2, 1 and 3 times, six of the fifteen entries. From the third stage on every wave has five
// entries, and the fourth adds a third wave while the money stays at 240. The chapter's money
// comes to 160 + 160 + 3 * 240 = 1040.
Chapter chapter14() {
  return {
      .viewName = str::questViewName::sushi,
      .unLocking = {11},
      .battle = {.scenery = {.skyColor = Color::paleturquoise,
                             .earthGroundColor = Color::yellowgreen,
                             .wood = Wood::shinrin,
                             .moveSkyType = MoveSkyType::cloud},
                 .satanCharaType = "satan08000"},
      .stages =
          {
              {.questMoney = 160,
               .changeWave = {"e_samon", 5},
               .wave = {{"e_samon", "e_samon", "e_samon"}, {"e_samon", "e_samon", "e_samon"}}},
              {.questMoney = 160,
               .changeWave = {"e_maguro", 50},
               .wave = {{"e_samon", "e_maguro", "e_samon", "e_maguro"},
                        {"e_samon", "e_maguro", "e_samon", "e_maguro"}}},
              {.questMoney = 240,
               .changeWave = {"e_ikura", 50},
               .wave = {{"e_samon", "e_maguro", "e_samon", "e_ikura", "e_maguro"},
                        {"e_samon", "e_maguro", "e_samon", "e_ikura", "e_maguro"}}},
              {.questMoney = 240,
               .changeWave = {"e_ikura", 50},
               .wave = {{"e_samon", "e_maguro", "e_samon", "e_ikura", "e_maguro"},
                        {"e_samon", "e_maguro", "e_uni", "e_ikura", "e_maguro"},
                        {"e_maguro", "e_uni", "e_maguro", "e_ikura", "e_maguro"}}},
              {.questMoney = 240,
               .changeWave = {"e_uni", 50},
               .wave = {{"e_samon", "e_maguro", "e_uni", "e_ikura", "e_uni"},
                        {"e_samon", "e_maguro", "e_uni", "e_ikura", "e_maguro"},
                        {"e_uni", "e_uni", "e_maguro", "e_ikura", "e_uni"}}},
          },
  };
}

// Rain is part of .battle and so falls in all five stages; a dry one would need a chapter of its
// own, or a new field in CampaignStage that campaignQuest copies. e_ikura closes every wave from
// the third stage on and becomes the target in the fifth, where it stands 1, 2 and 2 times. In the
// third stage the target e_fugu stands only in the second wave, twice.
Chapter chapter15() {
  return {
      .viewName = str::questViewName::fishMarket,
      .unLocking = {14},
      .battle = {.scenery = {.skyColor = Color::silver,
                             .earthGroundColor = Color::lightBlue,
                             .wood = Wood::shinrin,
                             .moveSkyType = MoveSkyType::cloud,
                             .bMountType = MountType::gyojin},
                 .situation = Situation::rain,
                 .satanCharaType = "satan06000"},
      .stages =
          {
              {.questMoney = 160, .changeWave = {"e_aji", 5}, .wave = {{"e_aji", "e_aji", "e_aji", "e_aji"}}},
              {.questMoney = 160,
               .changeWave = {"e_fugu", 50},
               .wave = {{"e_aji", "e_aji", "e_fugu"}, {"e_fugu", "e_aji", "e_ikura"}}},
              {.questMoney = 240,
               .changeWave = {"e_fugu", 50},
               .wave = {{"e_aji", "e_aji", "e_ikura"},
                        {"e_fugu", "e_fugu", "e_ikura"},
                        {"e_aji", "e_kinme", "e_aji", "e_ikura"}}},
              {.questMoney = 240,
               .changeWave = {"e_fugu", 50},
               .wave = {{"e_aji", "e_aji", "e_fugu", "e_ikura"},
                        {"e_fugu", "e_fugu", "e_aji", "e_ikura"},
                        {"e_aji", "e_kinme", "e_kinme", "e_aji", "e_ikura"}}},
              {.questMoney = 240,
               .changeWave = {"e_ikura", 50},
               .wave = {{"e_aji", "e_kinme", "e_fugu", "e_ikura"},
                        {"e_fugu", "e_fugu", "e_fugu", "e_ikura", "e_ikura"},
                        {"e_aji", "e_kinme", "e_kinme", "e_ikura", "e_ikura"}}},
          },
  };
}

// e_uni, e_uniIkura and e_uniIkura_sldR are three separate names, easily mixed up when editing. In
// the fourth stage just one of the nine entries is written exactly as the target e_uni: the middle
// one of the third wave. In the fifth the target is e_ikura, which stands 2, 1 and 0 times.
Chapter chapter16() {
  // gameWidth and allyLimit hold for the whole chapter, so all five stages get wideField and a
  // limit of 3. No other chapter in this file sets either, so a new chapter copied from this one
  // should drop them unless it needs both.
  return {
      .viewName = str::questViewName::urchinShore,
      .unLocking = {15},
      .battle = {.gameWidth = wideField,
                 .scenery = {.skyColor = Color::paleturquoise,
                             .earthGroundColor = Color::mokuranjiki,
                             .moveSkyType = MoveSkyType::cloud,
                             .bMountType = MountType::uniikura},
                 .satanCharaType = "satan08000",
                 .allyLimit = 3},
      .stages =
          {
              {.questMoney = 160,
               .changeWave = {"e_ikura", 5},
               .wave = {{"e_ikura", "e_ikura", "e_ikura", "e_ikura"}}},
              {.questMoney = 160,
               .changeWave = {"e_uni", 50},
               .wave = {{"e_ikura", "e_ikura", "e_ikura"}, {"e_ikura", "e_uni", "e_ikura", "e_uni"}}},
              {.questMoney = 240,
               .changeWave = {"e_uni", 50},
               .wave = {{"e_ikura", "e_ikura", "e_uniIkura"}, {"e_ikura", "e_uni", "e_ikura", "e_uniIkura"}}},
              {.questMoney = 240,
               .changeWave = {"e_uni", 50},
               .wave = {{"e_ikura", "e_ikura", "e_uniIkura"},
                        {"e_ikura", "e_ikura", "e_ikura"},
                        {"e_uniIkura_sldR", "e_uni", "e_uniIkura"}}},
              {.questMoney = 240,
               .changeWave = {"e_ikura", 50},
               .wave = {{"e_ikura", "e_ikura", "e_uni", "e_uniIkura"},
                        {"e_uniIkura_sldR", "e_uni", "e_ikura"},
                        {"e_uniIkura_sldR", "e_uni", "e_uni", "e_uni"}}},
          },
  };
}

// The shikkoku sky goes with isDark in chapters 10, 17 and 19, and none of the three sets
// moveSkyType, which the other chapters here set to cloud. The fourth stage opens with five
// e_hocchikiss, so its target e_pencil stands only in the second wave, three times. The fifth
// targets e_hocchikiss, which stands 2, 2 and 1 times.
Chapter chapter17() {
  return {
      .viewName = str::questViewName::stationery,
      .unLocking = {16},
      .battle = {.scenery = {.skyColor = Color::shikkoku,
                             .earthGroundColor = Color::uguisucha,
                             .bMountType = MountType::bungu,
                             .isDark = true},
                 .satanCharaType = "satan10000"},
      .stages =
          {
              {.questMoney = 200,
               .changeWave = {"e_pencil", 20},
               .wave = {{"e_hocchikiss", "e_pencil", "e_pencil", "e_hocchikiss"}}},
              {.questMoney = 200,
               .changeWave = {"e_eraser", 50},
               .wave = {{"e_hocchikiss", "e_pencil", "e_pencil", "e_hocchikiss"},
                        {"e_eraser", "e_hocchikiss", "e_pencil", "e_hocchikiss"}}},
              {.questMoney = 240,
               .changeWave = {"e_eraser", 50},
               .wave = {{"e_eraser", "e_pencil", "e_pencil", "e_hocchikiss", "e_hocchikiss"},
                        {"e_eraser", "e_hocchikiss", "e_pencil", "e_hocchikiss", "e_hocchikiss"}}},
              {.questMoney = 240,
               .changeWave = {"e_pencil", 50},
               .wave = {{"e_hocchikiss", "e_hocchikiss", "e_hocchikiss", "e_hocchikiss", "e_hocchikiss"},
                        {"e_eraser_sldR", "e_pencil", "e_pencil", "e_hocchikiss", "e_pencil"}}},
              {.questMoney = 240,
               .changeWave = {"e_hocchikiss", 50},
               .wave = {{"e_eraser_sldR", "e_pencil", "e_hocchikiss", "e_pencil", "e_hocchikiss"},
                        {"e_eraser", "e_pencil", "e_hocchikiss", "e_pencil", "e_hocchikiss"},
                        {"e_eraser_sldR", "e_pencil", "e_pencil", "e_hocchikiss", "e_pencil"}}},
          },
  };
}

// From the third stage on, the target e_kechaBird stands once per stage, in the last wave.
// Removing or renaming that one entry would leave changeWave naming something that the stage no
// longer contains. The money rises once, from 240 to 300 at the third stage, and comes to 2 * 240
// + 3 * 300 = 1380.
Chapter chapter18() {
  return {
      .viewName = str::questViewName::seasonings,
      .unLocking = {17},
      .battle = {.scenery = {.skyColor = Color::paleturquoise,
                             .earthGroundColor = Color::yellowgreen,
                             .moveSkyType = MoveSkyType::cloud,
                             .bMountType = MountType::shima},
                 .satanCharaType = "satan20000"},
      .stages =
          {
              {.questMoney = 240,
               .changeWave = {"e_mayoBird", 20},
               .wave = {{"e_mayoBird", "e_mayoBird", "e_kechaBird", "e_kechaBird"}}},
              {.questMoney = 240,
               .changeWave = {"e_mayoBird", 50},
               .wave = {{"e_mayoBird", "e_sugar", "e_kechaBird", "e_kechaBird"}}},
              {.questMoney = 300,
               .changeWave = {"e_kechaBird", 50},
               .wave = {{"e_sugar", "e_sugar"}, {"e_kechaBird", "e_asprW_sldR", "e_sugar"}}},
              {.questMoney = 300,
               .changeWave = {"e_kechaBird", 50},
               .wave = {{"e_sugar", "e_sugar", "e_salt"},
                        {"e_asprW_sldR", "e_sugar", "e_salt", "e_kechaBird"}}},
              {.questMoney = 300,
               .changeWave = {"e_kechaBird", 50},
               .wave = {{"e_sugar", "e_sugar"},
                        {"e_asprW_sldR", "e_salt", "e_sugar"},
                        {"e_asprW_sldR", "e_asprW_sldR", "e_kechaBird", "e_salt", "e_salt"}}},
          },
  };
}

// The waves reuse names from earlier chapters, such as e_shiitake from 12, e_uniIkura_sldR from 16
// and e_salt from 18, so renaming one there means renaming it here too. e_pisu comes last in the
// second wave and is also the sole entry of the debug quest. The target e_budo stands once, in the
// first wave.
Chapter chapter19() {
  // The one chapter in this file that sets kind and enemyRefreshCount; the others leave both at
  // their defaults.
  return {
      .viewName = str::questViewName::pistachioGiant,
      .unLocking = {18},
      .banner = "pisutachio_416120",
      .battle = {.kind = QuestKind::boss,
                 .scenery = {.skyColor = Color::shikkoku,
                             .earthGroundColor = Color::uguisucha,
                             .wood = Wood::kareki,
                             .bMountType = MountType::kareki,
                             .isDark = true},
                 .satanCharaType = "satan20000",
                 .enemyRefreshCount = 120},
      .stages =
          {
              {.questMoney = 1800,
               .changeWave = {"e_budo", 30},
               .wave = {{"e_salt", "e_uniIkura_sldR", "e_salt", "e_budo"},
                        {"e_shiitake", "e_asprW_sldR", "e_shiitake", "e_asprW_sldR", "e_pisu"}}},
          },
  };
}

}  // namespace

// The order here is the numbering. buildQuests counts the chapters of campaign() from 1 and hands
// the count to campaignStageId; the function names play no part. A chapter inserted before
// chapter15 would turn 15_1 into 16_1 and shift every id after it, while the numbers written in
// unLocking would stay as they are.
std::vector<Chapter> lateChapters() {
  return {chapter10(), chapter11(), chapter12(), chapter13(), chapter14(),
          chapter15(), chapter16(), chapter17(), chapter18(), chapter19()};
}

}  // namespace pelloran
