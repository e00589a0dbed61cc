/*
 * Finds the display texts of a fighter or an item by its type. chara() and item() each hand their
 * own constant table to lookUp(), which goes through it from the front and returns a reference to
 * the entry itself, so no text is copied. The tables are fixed at compile time and never written,
 * so there is nothing to set up and no order of calls to keep. A type that the table does not hold
 * ends in std::out_of_range and not in an empty text, so a caller that is unsure of its type has
 * to be ready to catch that.
 */
#include "gen/catalog/typeTexts.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace pelloran::str {
namespace {

// Both in collection order.
// clang-format off
constexpr TypeText fighters[] = {
    {.type = "itotoshi", .typeName = "糸通しの君",
     .desc = "裁縫箱の奥でほほえむ、銀色の貴人。どなたなのかは誰も知らない。"
             "針の穴より狭いすき間も、まっすぐ射抜く。"},
    {.type = "paseriChan", .typeName = "パセリちゃん",
     .desc = "皿のすみで残され続けて幾年月。ついにバズーカを買った。「食べられますよ」が口ぐせ。"},
    {.type = "zb_konbi", .typeName = "昆布巻き",
     .desc = "かんぴょうの結び目で空を飛ぶ、おせちの一員。"
             "ぶつかると大爆発して、それっきり。よろこんぶ場合ではない。"},
    {.type = "sunokong", .typeName = "スノコング",
     .desc = "押し入れの下で布団を支え続けた怪力。何をされても動じず、敵を遠くへはたき飛ばす。"
             "風通しのよい性格。"},
    {.type = "signpole", .typeName = "サインポール",
     .desc = "床屋の前で回り続ける看板娘。のぼっているように見えて、実は一歩ものぼっていない。"
             "近づく敵は二度はじく。"},
    {.type = "korokoro", .typeName = "コロコロ",
     .desc = "使用済みの一枚をめくって投げつける。切れ目がなかなか見つからないので、攻撃はちょっと遅め。"},
    {.type = "gesoku", .typeName = "下足札",
     .desc = "銭湯のげた箱を守ってきた木の札。攻撃はしないが、とにかく打たれ強い。なくすと靴が帰ってこない。"},
    {.type = "kappamaki2", .typeName = "かっぱ大将",
     .desc = "きゅうりを丸ごと一本かぶとにのせた、巻き物の出世頭。頭突きで敵をふっとばす。お値段は据え置き。"},
    {.type = "kappamaki", .typeName = "かっぱ巻き",
     .desc = "すし桶に最後まで残る、がまん強さの持ち主。頭突きがとくいで育ちも早い。かっぱは入っていない。"},
    {.type = "pegsilAct3", .typeName = "えんぴつ名人",
     .desc = "一度に三本を投げる、クリップえんぴつの到達点。アンケートの自由記入欄まできっちりうめる。"},
    {.type = "pegsilAct2", .typeName = "えんぴつ師範",
     .desc = "修行のすえ、二本投げを身につけた。消しゴムは持たない。書いたことに責任を持つタイプ。"},
    {.type = "pegsil", .typeName = "クリップえんぴつ", .sTN = "えんぴつ",
     .desc = "アンケートについてくる、あの小さいやつ。山なりに飛んで敵をつつく。二回も進化する大器晩成型。"},
    {.type = "shaganshi2", .typeName = "両目遮眼子",
     .desc = "とうとう両目ともかくしてしまった。心の目で輪っかを二つ投げる。視力は測定不能。"},
    {.type = "shaganshi", .typeName = "遮眼子",
     .desc = "視力検査で片目をかくす、あの黒いおたま。「右」「下」と言いながら輪っかを投げる。"
             "名前を覚えて帰ってね。"},
    {.type = "tokin", .typeName = "と金",
     .desc = "裏返ったら人生が変わった。一太刀で敵をはじき返す。"
             "取られると歩にもどることは、考えないようにしている。"},
    {.type = "fu", .typeName = "歩",
     .desc = "一歩ずつしか進めないはずが、盤を出たらやたらと速かった。"
             "同じ列に二枚ならべても、ここでは反則にならない。"},
    {.type = "zb_kyosha", .typeName = "香車",
     .desc = "前にしか進めないので、前に進むことにした。猛スピードで突っこんで大爆発。待ったはなし。"},
    {.type = "zb_hijo", .typeName = "非常口の人",
     .desc = "ずっと逃げる姿勢だったが、今日だけは敵に向かって走る。一度きりの爆発は、非常に強い。"},
    {.type = "zb_syoyutai", .typeName = "しょうゆ鯛",
     .desc = "お弁当のすみから飛び立った小さな鯛。空から敵にぶつかって、中身を全部ぶちまける。"
             "詰め替えはできない。"},
    {.type = "zb_syoyubuta", .typeName = "しょうゆ豚",
     .desc = "鯛ばかり有名なのが気に入らない。地面を走って一度きりの大爆発。中身がソースの日もある。"},
    {.type = "itotoshiG", .typeName = "黄金の糸通し",
     .desc = "金色にかがやいて、二連射をはなつ。ますます身分が高そうだが、やっぱり誰なのかはわからない。"},
    {.type = "hato", .typeName = "ハト",
     .desc = "平和の象徴だが、パンくずがからむと話は別。目の前の敵を二度つつく。首をふらないと歩けない。"},
    {.type = "yobirin", .typeName = "呼び鈴",
     .desc = "「ご用の方は押してください」と言いながら、自分から走っていく。足は速いが、店の人は出てこない。"},
    {.type = "mintJoo", .typeName = "ミント女王",
     .desc = "庭をすべて領土にした繁殖力の女王。はなれた敵の頭上に、五枚の葉を降らせる。地植えは計画的に。"},
    {.type = "mintHime", .typeName = "ミント姫",
     .desc = "アイスの上からそっとよけられた高貴なお方。はなれた敵の頭上に葉を降らせる。"
             "怒っていても息はさわやか。"},
    {.type = "kokubankeshi", .typeName = "黒板消し",
     .desc = "クリーナーに乗って出陣する日直の友。ものすごい音とともに粉をまき散らす。授業中は使用禁止。"},
    {.type = "shingoki", .typeName = "歩行者信号",
     .desc = "赤の人は山なりに、青の人はまっすぐに飛んでいく。"
             "二人は同じ家の上と下に住んでいるが、顔を合わせたことがない。"},
    {.type = "teiso", .typeName = "定礎",
     .desc = "どのビルにもいるが、何をしているのかは誰も知らない。攻撃はせず、押されても動かない。"
             "社長の名前ではない。"},
    {.type = "minato", .typeName = "波止場の杭",
     .desc = "どんな船も引きとめてきた、鉄の意志。攻撃はせず、びくともしない。片足をのせられることには、もう慣れた。"},
    {.type = "suppon", .typeName = "スッポン",
     .desc = "本名はラバーカップ。ふだんは目も合わせてもらえないが、いざというときは家族全員に頼られる。"},
    {.type = "supponHofu", .typeName = "ほふくスッポン", .sTN = "ほふく兵",
     .desc = "低い姿勢で忍び寄り、足元からカップを撃ちこむ。床に近い暮らしが長いので、まったく苦にならない。"},
    {.type = "iceSp", .typeName = "アイスのさじ",
     .desc = "カップアイスについてくる木のさじ。ひとすくいを敵に投げつける。最後のひと口は、ほんのり木の味。"},
    {.type = "pinkTsuke", .typeName = "桃色の漬物",
     .desc = "お弁当のごはんをピンクに染める犯人。三切れを空高くほうり投げる。もとが大根だったことは内緒。"},
    {.type = "curry", .typeName = "カレーポット",
     .desc = "魔法のランプではない。こすっても出るのは熱々のルーだけ。白い服の敵から、たいへん恐れられている。"},
    {.type = "ebishippo", .typeName = "エビのしっぽ",
     .desc = "食べる派と残す派の争いを生き抜いた剣士。するどい二段斬りで敵をはじく。盾は付け合わせのレモン。"},
    {.type = "ebishippo2", .typeName = "大エビのしっぽ", .sTN = "大しっぽ",
     .desc = "ふり下ろす一太刀が風の刃を生む、しっぽの剣豪。ここまでりっぱだと、もう本体のほうがおまけ。"},
    {.type = "hakkaame", .typeName = "ハッカあめ",
     .desc = "ドロップ缶の底に最後まで残る白いやつ。はずれと呼ばれた悲しみを、二連射に変えて撃つ。"
             "大人になればわかる味。"},
    {.type = "hakkaame2", .typeName = "特濃ハッカ",
     .desc = "スースーを通りこして、もはや痛い。息もつかせぬ五連射をあびせる。直後に水を飲んではいけない。"},
    {.type = "mitsuba", .typeName = "みつば",
     .desc = "お吸い物に浮かぶだけの毎日に別れを告げた。きたえるほどぐんぐん伸びる。"
             "四枚目の葉は募集していない。"},
    {.type = "mitsubaArm", .typeName = "よろいみつば",
     .desc = "お椀のかぶとで身をかため、押されても動かなくなった。ぴったり吸いついて、本人にも脱げない。"},
    {.type = "Qbtn", .typeName = "早押しボタン",
     .desc = "問題を最後まで聞いたことがない。頭をたたかれると、ハテナがななめ上へ飛んでいく。"
             "答えは今から考える。"},
    {.type = "sankaku", .typeName = "三角コーナー",
     .desc = "流しのすみで、すべてを受け止めてきた。たまった中身を目の前の敵にぶちまける。"
             "中身については聞かないで。"},
    {.type = "shake", .typeName = "シャケ",
     .desc = "自分を焼いたうちわで、風の刃を飛ばす切り身。サケかシャケかと聞かれると、少し機嫌が悪くなる。"},
    {.type = "shake2", .typeName = "荒巻シャケ",
     .desc = "お歳暮の箱からよみがえった塩の武人。四つの風の刃で敵を三枚におろす。皮までおいしい。"},
    {.type = "rakkyo", .typeName = "らっきょう",
     .desc = "カレーの横から、自分の皮を羽にして飛び立った。むいてもむいても本心が見えない。"},
    {.type = "doorNob", .typeName = "ドアノブ",
     .desc = "押すのか引くのか、いつも試されてきた。近づく敵には自分からぶつかる。冬はパチッとくるので要注意。"},
    {.type = "rakkyoMan", .typeName = "らっきょマン",
     .desc = "ひと皮むけて、甘酢のヒーローになった。パンチで敵をふっとばす。正体はにおいですぐばれる。"},
    {.type = "doorNobG", .typeName = "金のドアノブ",
     .desc = "社長室まで上りつめたドアノブ。重厚な体当たりで敵を門前払いにする。ノックは三回でお願いします。"},
    {.type = "deckKame", .typeName = "デッキブラシ亀", .sTN = "ブラシ亀",
     .desc = "プール掃除の日だけ人気者。重くて、押されても動かない。"
             "歩いたあとがぴかぴかなので、居場所はすぐわかる。"},
    {.type = "tsukeishi", .typeName = "漬物石",
     .desc = "乗っているだけで仕事になる、あこがれの職業。攻撃はせず、てこでも動かない。"
             "座右の銘は「石の下にも三年」。"},
    {.type = "tsukeishiF", .typeName = "空飛ぶ漬物石",
     .desc = "長年の重圧から解放されて、つい浮いてしまった。攻撃はしないが、空の敵の通せんぼにぴったり。"},
    {.type = "suzume", .typeName = "スズメ",
     .desc = "朝いちばんに起きて、空から攻める働き者。体力はすずめの涙ほど。つづらは小さいほうをすすめてくる。"},
    {.type = "pinkDen", .typeName = "ピンク電話",
     .desc = "喫茶店のレジ横から来た古株。受話器を投げつけて敵をはじき飛ばす。"
             "十円玉が切れると、急に無口になる。"},
};

// Designated initialisers have to follow the order in which the struct declares its fields, so sTN
// stands between typeName and desc; an entry that leaves it out, such as baran, takes the struct's
// default. Each type must occur once, since lookUp() stops at the first match and would never
// reach a second. Changing a type makes item() throw for whoever still asks by the old one, while
// rewording the other fields leaves the lookup alone. Some descriptions state an effect, as
// kinpaku's does with its rise of 1 in all abilities, and have to be kept in step with it.
constexpr TypeText items[] = {
    {.type = "ken", .typeName = "大根のけん",
     .desc = "刺身の下にしかれた細切りの大根。剣ではないので切れないが、クッションにはなる。"},
    {.type = "baran", .typeName = "バラン",
     .desc = "おかずとおかずの争いを防いできた緑の防壁。食べられないことは、かんでから気づく。"},
    {.type = "gakutaikyo", .typeName = "体育大会のメダル", .sTN = "金メダル",
     .desc = "引き出しの奥で眠っていた、あの日の一等賞。首にかけると、体力も腕力も全盛期にもどる。"},
    {.type = "kamabokoita", .typeName = "かまぼこ板",
     .desc = "何かに使えそうで捨てられなかった板。ついに使い道が見つかった。角で打つ。"},
    {.type = "nikumanGami", .typeName = "肉まんの紙",
     .desc = "肉まんの底にはりついた薄い紙。皮を少し持っていく分だけ、体力がつく。"},
    {.type = "kominkanSlip", .typeName = "公民館のスリッパ", .sTN = "スリッパ",
     .desc = "金の文字が入った緑のスリッパ。すべるように速く歩ける。階段では片方だけ先に行く。"},
    {.type = "shiso", .typeName = "青じそ",
     .desc = "一枚そえるだけで、攻撃がさわやかになる。大葉と呼ばれても返事はする。"},
    {.type = "syoshinsha", .typeName = "初心者マーク",
     .desc = "まわりが優しくなるので打たれ強くなる。そのかわり、何をするにもおそるおそる。"},
    {.type = "akaiHane", .typeName = "赤い羽根",
     .desc = "胸につけると、心も体も羽根のように軽くなる。善意の速さは、誰にも止められない。"},
    {.type = "shamoji", .typeName = "しゃもじ",
     .desc = "敵を「めしとる」縁起物。つぶつぶ加工なので、倒した敵がくっつかない。"},
    {.type = "gunte", .typeName = "軍手",
     .desc = "道ばたに片方だけ落ちていた。はめると力がわく。右でも左でもかまわない懐の深さ。"},
    {.type = "hagaki", .typeName = "書き損じはがき", .sTN = "はがき",
     .desc = "あて名の一文字目でしくじった。そのくやしさが、ほんの少しだけ力になる。"},
    {.type = "haisuiko", .typeName = "排水口のふた",
     .desc = "どんな攻撃も水に流す、丈夫なふた。ぬめりのせいで足取りは重い。これぞ排水の陣。"},
    {.type = "hotate", .typeName = "ほたての貝殻",
     .desc = "盾にもなるし、ふちは刃にもなる。バターじょうゆの香りで、やる気も出る。"},
    {.type = "hankoShita", .typeName = "はんこの下敷き", .sTN = "はんこ敷き",
     .desc = "どれだけ強く押されても、やわらかく受け止める。中間管理職のお守り。"},
    {.type = "hyottoko", .typeName = "ひょっとこ",
     .desc = "かぶると恥ずかしさが消えて、すべての能力が上がる。口の形は、しばらくもどらない。"},
    {.type = "karasuHane", .typeName = "カラスの羽根",
     .desc = "拾うと足が速くなる。持ち主が電線の上から、ずっとこちらを見ているからだ。"},
    {.type = "syoruiIre", .typeName = "書類封筒",
     .desc = "小わきにかかえると、急ぎの用がある人の歩き方になる。中身はからっぽ。"},
    {.type = "manaita", .typeName = "まな板",
     .desc = "毎日包丁を受けてきた、受け身の達人。乗せられた鯉の分まで覚悟が決まる。"},
    {.type = "brief", .typeName = "ブリーフ",
     .desc = "純白の安心感で体力が上がる。ただし人目が気になって、力も速さも出せない。"},
    {.type = "shinin", .typeName = "おばけの三角巾", .sTN = "三角巾",
     .desc = "ひたいに巻くと、足がないみたいに速くなる。顔色は悪くなり、力も少し抜ける。"},
    {.type = "shiori", .typeName = "しおり",
     .desc = "すべての能力がほんの少し上がる。三年前から、同じページにはさまっていた。"},
    {.type = "tissue", .typeName = "ポケットティッシュ", .sTN = "ティッシュ",
     .desc = "駅前でもらった。持っていると何かと心強い。必要な日にかぎって、別の上着の中。"},
    {.type = "toiletFuta", .typeName = "便座のふた",
     .desc = "背負えばりっぱな盾になる。近づくと勝手に開く機能は、戦いの前に切っておこう。"},
    {.type = "tranks", .typeName = "トランクス",
     .desc = "ゆったりした気分で打たれ強くなる。ゆったりしすぎて、力と速さは日曜日のお父さん。"},
    {.type = "uwabaki", .typeName = "うわばき",
     .desc = "はくと廊下を走りたくなる。かかとをふまなければ、もっと速いはず。"},
    {.type = "yogurt", .typeName = "ヨーグルトのふた", .sTN = "ヨーグルト",
     .desc = "裏についた分だけ元気が出る。なめるかどうかは、まわりを見てから決めよう。"},
    {.type = "kinpaku", .typeName = "金ぱく",
     .desc = "味も栄養もないが、すべての能力が1だけ上がる。売るとびっくりするほど高い。"},
    {.type = "sobaShita", .typeName = "ざるそばのすだれ", .sTN = "すだれ",
     .desc = "そばの下で水を切ってきた名わき役。すき間にはさまった一本が、最後のねばりを生む。"},
    {.type = "konbu", .typeName = "だし昆布",
     .desc = "じわじわとみんなのうま味を引き出す。実力を出しきると、つくだ煮にされる。"},
    {.type = "muscat", .typeName = "マスカット",
     .desc = "持っているだけでただよう高級感。皮ごといける勢いで、少しだけ強気になれる。"},
    {.type = "budo", .typeName = "ぶどう",
     .desc = "ひと粒食べると力がわく。武道の心得があるという説は、ただのだじゃれ。"},
    {.type = "maguro", .typeName = "まぐろ",
     .desc = "止まると死ぬ魚の切り身。身につけると、なんだか止まれなくなる。"},
    {.type = "samon", .typeName = "サーモン",
     .desc = "あぶらが乗っているので、すべりがよくなる。流れに逆らいたくなるのが玉にきず。"},
    {.type = "hone", .typeName = "りっぱな骨",
     .desc = "犬が一生に一度は夢に見る骨。ふり回せばすさまじい威力。使いこなすには骨が折れる。"},
    {.type = "namaniku", .typeName = "生肉",
     .desc = "持っているだけで野生が目を覚ます。食べるときは、中までしっかり火を通そう。"},
    {.type = "namanikuK", .typeName = "あやしい生肉",
     .desc = "色もにおいも期限も、すべてがあやしい。ものすごい力が出るが、おなかはこわす。"},
    {.type = "eraser", .typeName = "消しゴム",
     .desc = "受けた傷をなかったことにしてくれる。角を勝手に使うと、持ち主が本気で怒る。"},
    {.type = "papri", .typeName = "パプリカ",
     .desc = "いろどりの分だけ元気になる。ピーマンとの関係については、事務所を通してほしい。"},
    {.type = "egg", .typeName = "ゆでたまご",
     .desc = "固ゆでなので、少しだけハードボイルドになれる。殻がきれいにむけた日は運がいい。"},
    {.type = "fork", .typeName = "フォーク",
     .desc = "先が分かれているので、ちくちく痛い。ミニトマトには、いつも逃げられる。"},
    {.type = "koyadofu", .typeName = "高野豆腐",
     .desc = "だしも衝撃もよく吸いこむ。もどす前なら、角に頭をぶつけるとちゃんと痛い。"},
    {.type = "ninjin", .typeName = "にんじん",
     .desc = "目の前にぶら下げると、馬力が出る。星形に切ってもらえた日は、もっと出る気がする。"},
    {.type = "nabefuta", .typeName = "なべのふた",
     .desc = "旅立ちの盾といえばこれ。見た目よりずっと頼りになる。今ごろ家のなべは吹きこぼれている。"},
    {.type = "mezashi", .typeName = "めざし",
     .desc = "一列にならんで、同じところを目指している。つられてこちらも早足になる。"},
    {.type = "bunchin", .typeName = "文鎮",
     .desc = "身につけると重くなり、ふっとばされなくなる。半紙一枚を押さえてきた、本気の重み。"},
};
// clang-format on

const TypeText& lookUp(std::span<const TypeText> texts, std::string_view type) {
  // The projection takes the type out of each entry, so types are compared and not whole entries.
  // The full type has to match, case included: "pegsil" passes over pegsilAct3 and pegsilAct2,
  // which stand before it, and stops at the twelfth entry. An evolved form can therefore stand on
  // either side of its base form without hiding it. The scan is linear and needs no sorting, which
  // lets the tables keep their collection order; a binary search would not work on them as they
  // stand.
  const auto found = std::ranges::find(texts, type, &TypeText::type);
  // This check has to come before the dereference below, because the end iterator refers to no
  // entry. An empty type ends here as well, since no entry has one. The message quotes the type
  // that was asked for, so "abc" gives: no text for "abc". The view is turned into a std::string
  // first, which lets it be joined to the literal and gives the exception its own copy, so the
  // message outlives the caller's buffer.
  if (found == texts.end()) throw std::out_of_range("no text for \"" + std::string(type) + '"');
  // The span and the iterator end with this call, but the reference is to the element of the table
  // behind them, which lasts as long as the program. A caller can keep it without copying, and
  // asking twice for the same type gives the same object. This holds only while lookUp() is given
  // tables of static lifetime; with a local array the reference would dangle.
  return *found;
}

}  // namespace

// Searches the fighters alone, so an item's type such as "baran" throws here although item() knows
// it. The array turns into a span that carries its own length, so a new entry is found without any
// count to update. Mission 27 in missionCondition.cpp writes out the name of kappamaki, かっぱ巻き, and
// does not fetch it from here, so a new name for that fighter has to be entered there too.
const TypeText& chara(std::string_view charaType) { return lookUp(fighters, charaType); }

// Works as chara() does, on the items. No type stands in both tables at present, so a mix-up of
// the two functions shows at once as an exception. If a fighter and an item ever shared a type,
// each function would still find its own entry, but the wrong call would then quietly return the
// other one's text.
const TypeText& item(std::string_view itemType) { return lookUp(items, itemType); }

}  // namespace pelloran::str
