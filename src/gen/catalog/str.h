// The game's single texts, one to a line. The names and descriptions of fighters and items are in
// typeTexts.h, the missions in missionCondition.h, the links and the mail address in appURL.h.
#pragma once

namespace pelloran::str {

// Answers.
inline constexpr char yes[] = "はい";
inline constexpr char no[] = "いいえ";

// The application.
inline constexpr char appName[] = "Pelloran-タワーディフェンスゲーム-";
inline constexpr char exitAlert[] = "終了しますか？";
inline constexpr char missingDataAlertTitle[] = "Missing Data";
inline constexpr char missingDataAlert[] =
    "データのロードに失敗した可能性があります。アプリプレイ中は、十分なメモリの確保をしてください。";
inline constexpr char yokisenuError[] = "予期せぬエラーが発生しました。";
inline constexpr char appExit[] = "アプリの終了";

// Refusals.
inline constexpr char noChara[] = "デッキにファイターがいません。";
inline constexpr char tarinaiMoney[] = "お金が足りません。";
inline constexpr char tarinaiShirochidori[] = "白千鳥が足りません。";
inline constexpr char needKichidori[] = "黄千鳥が1つ必要です。";
inline constexpr char needAkachidori[] = "赤千鳥が1つ必要です。";
inline constexpr char ooiChara[] = "ファイターが多すぎます。";
inline constexpr char ooiItem[] = "アイテムが多すぎます。";
inline constexpr char notSelectedChara[] = "ファイターが選択されていません。";
inline constexpr char notSelectedItem[] = "アイテムが選択されていません。";
inline constexpr char notSelectedMoney[] = "費用が未入力です。";
inline constexpr char noName[] = "名前が未入力です。";
inline constexpr char nameOverLen[] = "文字数オーバーです。";
inline constexpr char notOffered[] = "それはできません。";

// Quests and battles.
inline constexpr char useKichidori[] = "黄千鳥を1つ使用してボーナスクエストに挑戦しますか？";
inline constexpr char mudaKichidori[] =
    "ボーナスクエストをキャンセルします。黄千鳥が1つ無駄になってしまいますがよろしいですか？";
inline constexpr char pullOut[] = "撤退しますか？";

// The fortress.
inline constexpr char queenHPUp[] = "とりでのHPをアップさせますか？（+20）";
inline constexpr char queenModKame[] = "新しいさしみタンポポの技を獲得しますか？";
inline constexpr char bomb_desc[] = "ゲージがたまったらタップ！敵をまとめてふっとばそう。";

// Missions and daily tasks.
inline constexpr char getReword[] = "ごほうびを受け取りますか？";
inline constexpr char payReword[] = "デイリーが新しくなりました。\n受け取り忘れのごほうびをどうぞ！";
inline constexpr char resetDairy[] = "デイリーが新しくなりました。\n今日もはりきってまいりましょう！";
inline constexpr char dairyReset4AM[] = "デイリーは毎朝4時にリセットされます。";

// Looking after fighters.
inline constexpr char minimumCost[] = "最低費用：";
inline constexpr char minimumCostDesc[] =
    "最低費用に届かない能力は上がりません。\n入力したお金は、おつりなしで全額使います。";
inline constexpr char execComposite[] = "合成しますか？";
inline constexpr char isEvolution[] = "赤千鳥を1つ使用して進化させますか？";
// Both limits come to 15 bytes of UTF-8: five kana at three bytes each, or fifteen ASCII letters
// at one byte each. A change to the allowed length has to be made in this text too.
inline constexpr char nameHint[] = "名前は全角5文字・半角15文字まで";
// Opens the bracket that charaUsedItem closes with its first character. The two read properly only
// with some text between them, so neither can be reworded alone.
inline constexpr char kakkoMae[] = "（";
inline constexpr char charaUsedItem[] = "）が\n装備中です。ゆずってもらいますか？";
inline constexpr char charaUsedItemSell[] = "装備中のアイテムがまざっています。\nはずして売却しますか？";
inline constexpr char speedAdjustDesc[] =
    "速さを、もとの値まで無料で下げられます。\nもう一度上げるには、お金をかけた特訓が必要です。";
inline constexpr char decideSpeed[] = "この速さに変更しますか？";
inline constexpr char yajirushi[] = "▶";
inline constexpr char decideResultSpeed[] = "速さを変更しました。";

// The drums.
inline constexpr char useShirochidori3Gacha[] = "白千鳥を3つ使用してファイターガラガラを1回引きますか？";
// The price is written into the sentence, not filled in, so it has to agree with
// g::itemGachaPrice, which is 2. The text for the fighters' drum says 3 in the same way, as
// g::charaGachaPrice does.
inline constexpr char useShirochidori2Gacha[] = "白千鳥を2つ使用して\nアイテムガラガラを1回引きますか？";

// Settings.
inline constexpr char form_subject[] = "Pelloran-ご意見フォーム-";
// Goes into the mail that feedbackMail() makes. The rule of hyphens comes last, so that what the
// player writes can follow below it.
inline constexpr char form_body[] = "以下に、ご意見ご希望等をお寄せください。\n---------------";
inline constexpr char isReset[] = "データを初期化しますか？";
inline constexpr char doReset[] = "初期化しました。";
// Tells the player that the data is as it was, so it fits only a reset that failed before changing
// anything.
inline constexpr char resetFailed[] = "初期化できませんでした。データは元のままです。";

// The special attacks.
namespace tanpopo {
inline constexpr char bomb[] = "たんぽぽボム";
inline constexpr char boxer[] = "たんぽぽボクサー";
inline constexpr char bakugekiki[] = "たんぽぽ爆撃機";
inline constexpr char bazooka[] = "たんぽぽバズーカ";
inline constexpr char UFO[] = "たんぽぽUFO";
inline constexpr char tank[] = "たんぽぽ戦車";
inline constexpr char magician[] = "たんぽぽ手品師";
inline constexpr char bazTank[] = "バズーカ戦車";
inline constexpr char boxer2[] = "たんぽぽ世界王者";
inline constexpr char bakugekiki2[] = "たんぽぽ大爆撃機";
}  // namespace tanpopo

// A stage is called by its chapter and one of these.
inline constexpr char sono1[] = "　その1";
inline constexpr char sono2[] = "　その2";
inline constexpr char sono3[] = "　その3";
inline constexpr char sono4[] = "　その4";
inline constexpr char sono5[] = "　その5";

// The chapters in order, then the bonus stages.
namespace questViewName {
// The missions in missionCondition.cpp spell the chapter names out again and do not refer to these
// constants, as number 21 does with this one. A chapter renamed here keeps its old name there
// until that text is changed too.
inline constexpr char kudamonon[] = "くだものの乱";
inline constexpr char vegetable[] = "野菜の一揆";
inline constexpr char capibara[] = "カピバラ街道";
inline constexpr char choco[] = "甘いゆうわく";
inline constexpr char kitchen[] = "台所の番犬";
inline constexpr char rainyOrchard[] = "雨の果樹園";
inline constexpr char asparagusField[] = "アスパラ防衛線";
inline constexpr char longKitchen[] = "厨房大行進";
inline constexpr char diningTable[] = "洋食の逆襲";
// Missions 44 and 47 name this chapter without a stage suffix, as 48 does with pistachioGiant,
// while the other missions that limit the fighters in a named chapter add その5.
inline constexpr char carrotCannon[] = "にんじん大砲";
inline constexpr char shogi[] = "盤上の決戦";
inline constexpr char mushrooms[] = "きのこの森";
inline constexpr char hotSpringTown[] = "湯けむり温泉街";
inline constexpr char sushi[] = "回らない寿司";
inline constexpr char fishMarket[] = "魚河岸の荒波";
inline constexpr char urchinShore[] = "うにいくら海岸";
inline constexpr char stationery[] = "文房具の反乱";
inline constexpr char seasonings[] = "さじかげん峠";
inline constexpr char pistachioGiant[] = "巨人ピスタチオ";
// The bonus stages start here. No mission quotes their names, so a new name needs no change there.
inline constexpr char kinko[] = "歩く金庫";
inline constexpr char kinkoRed[] = "まぼろしの赤金庫";
inline constexpr char manimani[] = "がまぐち大行列";
}  // namespace questViewName

}  // namespace pelloran::str
