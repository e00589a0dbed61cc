/*
 * Works the menus by touch, then looks at the player's progress to see whether the errand came
 * off. Shared helpers reach the right screen, work out which card stands for an owned fighter or
 * item, and press through to the result. The progress is a live view that changes as the game
 * does, so errands copy the old value, or work out the expected one, before the touch that changes
 * it. Cards too are worked out from the progress of the moment, because their place among
 * look-alikes shifts as things come and go.
 */
#include "campaign/errands.h"

#include <algorithm>

#include "campaign/Player.h"
#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/str.h"
#include "questParam/QuestContentParam.h"
#include "script/rules/Picks.h"
#include "script/rules/goals.h"

namespace pelloran::errand {
namespace {

void require(bool isSo, std::string_view what) {
  if (!isSo) throw DriverError("could not " + std::string(what));
}

// A screen beneath the fighter hub.
void visit(Player& player, SceneId scene, std::string_view button) {
  // On the right screen already, it has only to clear what lies on top, and the hub's button is
  // not needed.
  if (player.scene() == scene) return player.closeOverlay();
  player.goHome("chara");
  player.touch(button);
}

// Lists start out with the newest first.
template <class Record>
int twinsBefore(const std::map<OrgId, Record>& owned, const OrgId& id, const auto& looksTheSame) {
  // Equal times are settled by the smaller id. With twins a (TS 50), b (TS 40) and c (TS 40), c
  // has two before it: a is newer, and b ties but has the smaller id. The card itself is never
  // counted.
  const UnixTime joined = owned.at(id).TS;
  return static_cast<int>(std::ranges::count_if(owned, [&](const auto& other) {
    const UnixTime time = other.second.TS;
    return looksTheSame(other.second) && (time > joined || (time == joined && other.first < id));
  }));
}

// The card only views the record's text, so use it while the fighter is still owned.
CardLook fighterCard(const Cont& cont, const OrgId& id) {
  const CharaRecord& fighter = cont.chara.at(id);
  const auto isTwin = [&](const CharaRecord& other) {
    return other.CT == fighter.CT && other.NM == fighter.NM;
  };
  return {fighter.CT, fighter.NM, twinsBefore(cont.chara, id, isTwin)};
}

CardLook itemCard(const Cont& cont, const OrgId& id) {
  const ItemAsset& type = itemAsset(cont.item.at(id).IT);
  const auto isTwin = [&](const ItemRecord& other) { return other.IT == type.itemType; };
  return {type.itemType, type.text().shortName(), twinsBefore(cont.item, id, isTwin)};
}

void openDetails(Player& player, const OrgId& fighter, std::string_view button) {
  visit(player, to::EquipComp::id, "equ_comp_def_16055");
  player.pick(fighterCard(player.progress(), fighter));
  player.touch(button);
}

// The control must be one that sets off a show: the taps go on until the screen is ready again.
void watchShow(Player& player, std::string_view control) {
  player.start(control);
  player.tapThrough([&] { return player.isScreenReady(); });
}

// Stays where it is when nothing waits, which spares the trip.
void claimFrom(Player& player, rules::GoalList list, SceneId scene, std::string_view button) {
  constexpr char waitingMark[] = "get_2620";
  const auto isAnyWaiting = [&] { return rules::hasRewardWaiting(player.progress(), list); };
  if (!isAnyWaiting()) return;
  visit(player, scene, button);
  player.leafThrough([&] {
    for (const Sighting& mark : player.find(waitingMark)) {
      player.touchAt({mark.bounds.right, mark.bounds.centre().y});
      player.agree();
    }
    // Asked again after each page, so the leafing ends with the last reward and not with the last
    // page.
    return !isAnyWaiting();
  });
}

// Goods are picked in batches of at most `pickLimit`, and the last batch may be smaller. Were the
// limit 10, 23 goods would be sold after the 10th, 20th and 23rd pick. Each card is worked out
// just before its pick, so goods sold in earlier batches no longer count as twins.
void sell(Player& player, std::span<const OrgId> goods, CardLook (*cardOf)(const Cont&, const OrgId&)) {
  for (std::size_t count = 1; count <= goods.size(); ++count) {
    player.pick(cardOf(player.progress(), goods[count - 1]));
    if (count % rules::pickLimit == 0 || count == goods.size()) player.touch("sell_def_8834");
  }
}

// The upward arrows come first, five to each stat that can be trained.
void dial(Player& player, int input, int amount) {
  // Works from the ones leftwards and only ever adds, so the input must stand at zero. For input 1
  // and amount 230 it starts at arrow 9 with no tap, then gives arrow 8 three and arrow 7 two.
  // More than five digits would spill into the input before.
  constexpr int digits = 5;
  constexpr double tapTime = 150;
  const std::vector<Sighting> arrows = player.find("calc_arrow_def_2432");
  for (int column = (input + 1) * digits - 1; amount > 0; --column, amount /= 10) {
    for (int count = 0; count < amount % 10; ++count) {
      player.tap(arrows.at(column).visible.centre());
      player.wait(tapTime);
    }
  }
}

void buyForFortress(Player& player, std::string_view button) {
  const Money before = player.progress().money;
  player.goHome("queen");
  player.touch(button);
  player.agree();
  // A lower purse is the only proof asked for, whichever button was pressed.
  require(player.progress().money < before, "buy for the fortress");
}

}  // namespace

void lookAround(Player& player) {
  player.goHome("setting");
  player.touch("tutorial_def_11840");
  visit(player, to::FormDeck::id, "formDeck_def_16055");
  player.touch("confirmDeck_def_8834");
  player.back();
  player.until(to::FormDeck::id);
}

void claimRewards(Player& player) {
  claimFrom(player, rules::GoalList::mission, to::Mission::id, "mission_def_13932");
  claimFrom(player, rules::GoalList::dairy, to::Dairy::id, "dairy_def_13932");
}

void draw(Player& player, rules::Drum drum, int times) {
  const bool isFighter = drum == rules::Drum::chara;
  // Has to be worked out before the first draw, and before the loop below counts `times` down.
  const int ploversLeft = player.progress().gachaItem - times * rules::priceOf(drum);
  player.goHome("gacha");
  player.touch(isFighter ? "garagaraChara_def_21355" : "garagaraItem_def_21355");
  player.agree();
  // This makes the first draw, and the loop presses for the others: three times means one turn
  // here and two more after it. So `times` must be at least 1.
  player.touch("autoTurn_def_8834");
  while (--times > 0) player.touch(isFighter ? "oneMore_3_def_13934" : "oneMore_2_def_13934");
  player.touch("finish_def_8834");
  require(player.progress().gachaItem == ploversLeft, "draw");
}

void buy(Player& player, const AllyAsset& type) {
  const std::size_t before = player.progress().chara.size();
  visit(player, to::BuyChara::id, "buyChara_def_10634");
  // No twins are given, so the first card with this look is taken.
  player.pick({type.charaType, type.text().shortName()});
  player.touch("buy_def_8834");
  require(player.progress().chara.size() == before + 1, "buy a fighter");
}

void sellFighters(Player& player, std::span<const OrgId> fighters) {
  visit(player, to::SellChara::id, "sellChara_def_10634");
  sell(player, fighters, fighterCard);
  for (const OrgId& id : fighters) require(!player.progress().chara.contains(id), "sell a fighter");
}

void sellItems(Player& player, std::span<const OrgId> items) {
  visit(player, to::SellItem::id, "sellItem_def_10634");
  sell(player, items, itemCard);
  for (const OrgId& id : items) require(!player.progress().item.contains(id), "sell an item");
}

void train(Player& player, const OrgId& fighter, rules::PerStat amounts) {
  const CharaRecord before = player.progress().chara.at(fighter);
  const CharaParam shown = getCharaParam(player.progress(), fighter);
  openDetails(player, fighter, "training_def_8834");
  for (int input = 0; const Stat stat : allStats) {
    // Only a stat with a minimum cost has an input on the screen, so the input number moves on
    // only for those. If the first stat cannot be trained, the second one uses input 0. An amount
    // for a stat without an input is dropped.
    if (rules::minimumCost(shown, stat)) dial(player, input++, amounts[stat]);
  }
  watchShow(player, "training_def_8834");
  // Any change in the record will do, so amounts that are all zero are likely to end in a throw.
  require(player.progress().chara.at(fighter) != before, "train");
}

void evolve(Player& player, const OrgId& fighter) {
  // A copy, because the fighter keeps its id and its record takes on the new type.
  const std::string before = player.progress().chara.at(fighter).CT;
  openDetails(player, fighter, "evolution_def_8834");
  watchShow(player, str::yes);
  require(player.progress().chara.at(fighter).CT != before, "evolve");
}

void combine(Player& player, const OrgId& fighter, const OrgId& material) {
  const int before = player.progress().chara.at(fighter).LK;
  CardLook card = fighterCard(player.progress(), material);
  card.twinsBefore = 0;  // this list is by luck, and any twin will do
  openDetails(player, fighter, "composite_def_8834");
  player.pick(card);
  player.touch("composite_def_8834");
  watchShow(player, str::yes);
  require(player.progress().chara.at(fighter).LK > before, "combine");
}

void equip(Player& player, const OrgId& fighter, const OrgId& item) {
  openDetails(player, fighter, "changeE_def_8834");
  player.pick(itemCard(player.progress(), item));
  player.touch("changeE_def_8834");
  // The question does not come every time, so its absence is no failure.
  if (player.sees(str::yes)) player.agree();
  require(player.progress().chara.at(fighter).EI == item, "equip");
}

void formDeck(Player& player, const std::vector<OrgId>& fighters) {
  const Cont& cont = player.progress();
  Deck wanted;
  // Slots count from 1: the first fighter goes to slot 1.
  for (int slot = 0; const OrgId& id : fighters) wanted[++slot] = id;
  if (cont.deckMembers(cont.selectedDeckNum) == wanted) return;

  visit(player, to::FormDeck::id, "formDeck_def_16055");
  // Emptied first, so that the first empty place found below is always the next slot to fill. The
  // order of `fighters` thus becomes the order of the deck.
  player.touch("reset_def_8834");
  for (const OrgId& id : fighters) {
    player.touchAt(player.find("empty_10040").at(0).visible.centre());
    player.pick(fighterCard(cont, id));
  }
  require(cont.deckMembers(cont.selectedDeckNum) == wanted, "form the deck");
}

void raiseFortress(Player& player) { buyForFortress(player, "hpUp_def_10834"); }

void releaseSpecialAttack(Player& player) { buyForFortress(player, "buyKame_def_10834"); }

void chooseStage(Player& player, int chapter, int stage) {
  const std::string picture = std::to_string(chapter) + "_9261";
  player.goHome("quest");
  player.touch("quest_def_24864");
  // Leafing starts from the first page, so it is left out when the chapter is in sight.
  if (!player.sees(picture)) player.leafThrough([&] { return player.sees(picture); });
  player.touch(picture);
  // Stages count from 1 but the table from 0, so stage 3 is entry 2.
  player.touch(QuestContentParam::chapter(chapter).param.at(stage - 1).questViewName);
}

void chooseBonusStage(Player& player) {
  player.goHome("quest");
  player.touch("bonus_def_24840");
  player.agree();
}

void enterBattle(Player& player, std::string_view specialAttack) {
  // Touched only when another attack is selected.
  if (player.progress().queen.kamehamehaType != specialAttack)
    player.touch(std::string(specialAttack) + "_4040");
  player.start("challenge_def_14840");
  // Arrival is judged by the scene, since the screen may not take touches yet; the rest that
  // follows waits for that.
  player.tapThrough([&] { return player.scene() == to::Game::id; });
  player.rest();
}

void leaveBattle(Player& player) {
  player.start("ok_def_8834");
  // The way out leads to the film when the ending is due, so waiting for the quest screen alone
  // would hang there.
  player.until(player.progress().isEndingDue() ? to::Movie::id : to::Quest::id);
  player.rest();
}

}  // namespace pelloran::errand
