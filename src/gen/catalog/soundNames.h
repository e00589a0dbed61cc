// Every sound of the game by name. `Sounds` plays them.
#pragma once

namespace pelloran {

// The menu sounds, which can be heard only outside battles.
enum class SystemSound {
  click,
  hyu,
  ka002,
  puyon,
  ceremonyFanfare,
  garapon,
  roll,
  tsudumi,
  tin,
  chaki,
  magicCure,
  register_,
  nyupo,
  bishi002,
  dora,
  hyoshigi,
  ka,
  kon,
  piiii_okiku,
};

// The battle sounds, which can be heard only during one.
enum class QuestSound {
  click,
  nyupo,
  bishi002,
  rappa,
  tin,
  piko,
  magic_charge001,
  pyun,
  explosion001,
  paka,
  syupi,
  bu,
  ken,
  bigExplosion,
  kiran,
  bon,
  zuba,
  bishi001,
  cannon,
  book_stack,
};

enum class Bgm {
  hanamatsuri,   // the opening and the title
  ninjutu,       // a battle
  sennin,        // a bonus stage
  da,            // the last battle
  yukyunotokie,  // the ending
};

}  // namespace pelloran
