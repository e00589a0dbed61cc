#include "gen/catalog/missionCondition.h"

namespace pelloran {

std::string Reward::txt() const {
  std::string words;
  const auto add = [&words](const char* label, int amount) {
    if (amount == 0) return;
    if (!words.empty()) words += "　";
    words.append(label).append(std::to_string(amount));
  };
  add("お金 ", money);
  add("白千鳥×", gachaItem);
  add("赤千鳥×", evolutionItem);
  add("黄千鳥×", bonusTicketItem);
  return words;
}

// A fighter draw costs three white plovers. The first steps pay for two, every chapter for at least one
// more, and the red plovers of evolution come from the long hauls and the small-deck challenges.
// The chapters' money rises steeply, as the price of training does, to spare the player a long grind.
// clang-format off
constexpr std::array<GoalCondition, missionTotal> str::missionCondition{{
  /*  1 */ {"クエストで初勝利をかざる", {.gachaItem = 3}},
  /*  2 */ {"設定の「あそびかた」を読む", {.money = 500, .gachaItem = 1}},
  /*  3 */ {"とりでで新しい技を獲得する", {.gachaItem = 1}},
  /*  4 */ {"ファイターにアイテムを装備させる", {.gachaItem = 1}},
  /*  5 */ {"ファイターを売却する", {.gachaItem = 1}},
  /*  6 */ {"アイテムを売却する", {.bonusTicketItem = 1}},
  /*  7 */ {"ボーナスクエストに勝利する", {.gachaItem = 2}},
  /*  8 */ {"ファイターを進化させる", {.gachaItem = 3}},
  /*  9 */ {"設定からレビューのページを開く", {.gachaItem = 1}},
  /* 10 */ {"デッキ編成で「おためし」をする", {.money = 500, .gachaItem = 1}},
  /* 11 */ {"10回たたかう", {.money = 2000, .gachaItem = 2}},
  /* 12 */ {"ステージを10個クリアする", {.gachaItem = 3, .bonusTicketItem = 1}},
  /* 13 */ {"ファイターを10種類あつめる", {.gachaItem = 3}},
  /* 14 */ {"アイテムを10種類あつめる", {.gachaItem = 2, .bonusTicketItem = 1}},
  /* 15 */ {"ステージを30個クリアする", {.gachaItem = 6, .evolutionItem = 1}},
  /* 16 */ {"ファイターを30種類あつめる", {.gachaItem = 9, .evolutionItem = 1}},
  /* 17 */ {"アイテムを30種類あつめる", {.gachaItem = 6, .bonusTicketItem = 3}},
  /* 18 */ {"100回たたかう", {.money = 30000, .gachaItem = 6}},
  /* 19 */ {"200回たたかう", {.gachaItem = 12, .evolutionItem = 1}},
  /* 20 */ {"ステージを50個クリアする", {.gachaItem = 9, .evolutionItem = 1}},
  /* 21 */ {"「くだものの乱」を制覇する", {.money = 1000, .gachaItem = 3}},
  /* 22 */ {"「野菜の一揆」を制覇する", {.money = 2000, .gachaItem = 3}},
  /* 23 */ {"「カピバラ街道」を制覇する", {.gachaItem = 3, .bonusTicketItem = 1}},
  /* 24 */ {"「甘いゆうわく」を制覇する", {.gachaItem = 3, .evolutionItem = 1}},
  /* 25 */ {"「台所の番犬」を制覇する", {.money = 20000, .gachaItem = 3}},
  /* 26 */ {"「雨の果樹園」を制覇する", {.gachaItem = 3, .bonusTicketItem = 2}},
  /* 27 */ {"デッキをかっぱ巻き5体でうめる", {.gachaItem = 6, .evolutionItem = 1}},
  /* 28 */ {"「くだものの乱　その5」に1体で勝つ", {.evolutionItem = 1}},
  /* 29 */ {"「アスパラ防衛線」を制覇する", {.money = 30000, .gachaItem = 4}},
  /* 30 */ {"「厨房大行進」を制覇する", {.gachaItem = 4, .bonusTicketItem = 2}},
  /* 31 */ {"「洋食の逆襲」を制覇する", {.money = 40000, .gachaItem = 4}},
  /* 32 */ {"「にんじん大砲」を制覇する", {.gachaItem = 6, .evolutionItem = 1}},
  /* 33 */ {"「盤上の決戦」を制覇する", {.money = 60000, .gachaItem = 5}},
  /* 34 */ {"「きのこの森」を制覇する", {.gachaItem = 5, .bonusTicketItem = 2}},
  /* 35 */ {"「湯けむり温泉街」を制覇する", {.money = 100000, .gachaItem = 5}},
  /* 36 */ {"「回らない寿司」を制覇する", {.gachaItem = 6, .bonusTicketItem = 2}},
  /* 37 */ {"「魚河岸の荒波」を制覇する", {.money = 150000, .gachaItem = 6}},
  /* 38 */ {"「うにいくら海岸」を制覇する", {.gachaItem = 6, .bonusTicketItem = 3}},
  /* 39 */ {"「文房具の反乱」を制覇する", {.money = 250000, .gachaItem = 6}},
  /* 40 */ {"「さじかげん峠」を制覇する", {.money = 400000, .gachaItem = 9}},
  /* 41 */ {"「巨人ピスタチオ」を制覇する", {.money = 500000, .gachaItem = 15}},
  /* 42 */ {"「甘いゆうわく　その5」に3体以下で勝つ", {.evolutionItem = 1}},
  /* 43 */ {"「厨房大行進　その5」に3体以下で勝つ", {.gachaItem = 3, .evolutionItem = 1}},
  /* 44 */ {"「にんじん大砲」に3体以下で勝つ", {.gachaItem = 3, .evolutionItem = 1}},
  /* 45 */ {"「うにいくら海岸　その5」に2体以下で勝つ", {.gachaItem = 6, .evolutionItem = 1}},
  /* 46 */ {"「さじかげん峠　その5」に3体以下で勝つ", {.gachaItem = 6, .evolutionItem = 1}},
  /* 47 */ {"「にんじん大砲」に1体で勝つ", {.gachaItem = 6, .evolutionItem = 2}},
  /* 48 */ {"「巨人ピスタチオ」に3体以下で勝つ", {.gachaItem = 15, .evolutionItem = 3}},
}};

// A day's tasks pay for one draw. Each pays one kind only, since the morning's reset delivers no more.
constexpr std::array<GoalCondition, dairyTotal> str::dairyMissionCondition{{
  /*  1 */ {"クエストで1回勝利する", {.gachaItem = 1}},
  /*  2 */ {"クエストで5回勝利する", {.gachaItem = 2}},
  /*  3 */ {"ファイターを1回特訓する", {.money = 500}},
  /*  4 */ {"ファイターを1回合成する", {.bonusTicketItem = 1}},
  /*  5 */ {"ファイターガラガラを1回引く", {.money = 1500}},
  /*  6 */ {"アイテムガラガラを1回引く", {.money = 1000}},
}};
// clang-format on

}  // namespace pelloran
