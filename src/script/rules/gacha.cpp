/*
 * Draws prizes from two weighted tables, one for fighters and one for items. A turn is checked,
 * paid for and marked, then two rolls pick a tier and a type, and the type is added to the saved
 * game. The tables are checked while compiling, because the rolling loop relies on their sums.
 */
#include "script/rules/gacha.h"

#include <algorithm>
#include <span>

#include "defenseGameParam/allyAssetParam.h"
#include "defenseGameParam/itemParam.h"
#include "gen/catalog/g.h"
#include "gen/catalog/str.h"
#include "script/rules/acquisition.h"
#include "script/rules/admission.h"
#include "script/rules/goals.h"

namespace pelloran::rules {
namespace {

// One roll chooses a tier and a second a prize within it. Shares are per mille, and each list's add up to
// the whole. A tier is not a rarity: the lower ones hide a few better types.
constexpr int wholeShare = 1000;

// The share counts within its tier only. A prize's overall chance is tier share times lot share:
// mintHime has 10 x 200 per million, or 0.2 percent.
struct Lot {
  std::string_view type;
  int share;
};

// Refers to a list without owning it; the lists below are constants that last as long as the
// program.
struct Tier {
  std::span<const Lot> lots;
  int share;
};

// clang-format off
constexpr Lot chara5[] = {
    {"mintHime", 200}, {"ebishippo", 200}, {"shake", 200}, {"hakkaame", 200},
    {"itotoshi", 200},
};
constexpr Lot chara4[] = {
    {"sunokong", 250}, {"shingoki", 250}, {"shaganshi", 250}, {"suzume", 250},
};
// Ten lots of 90 leave 100 for the last, which makes the sum 1000.
constexpr Lot chara3[] = {
    {"signpole", 90}, {"sankaku", 90}, {"pinkTsuke", 90}, {"kokubankeshi", 90},
    {"minato", 90}, {"curry", 90}, {"fu", 90}, {"pegsil", 90},
    {"rakkyo", 90}, {"doorNob", 90}, {"pinkDen", 100},
};
constexpr Lot chara2[] = {
    {"korokoro", 90}, {"paseriChan", 90}, {"gesoku", 90}, {"iceSp", 90},
    {"hato", 90}, {"deckKame", 90}, {"tsukeishi", 90}, {"tsukeishiF", 90},
    {"mitsuba", 90}, {"kappamaki", 90}, {"teiso", 100},
};
constexpr Lot chara1[] = {
    {"zb_hijo", 100}, {"zb_kyosha", 100}, {"zb_syoyubuta", 100}, {"zb_syoyutai", 100},
    {"zb_konbi", 100}, {"suppon", 200}, {"Qbtn", 100}, {"supponHofu", 100},
    {"yobirin", 100},
};
// Adding a lot or a tier means taking its share from the others in the same list.
constexpr Tier charaTiers[] = {{chara5, 10}, {chara4, 90}, {chara3, 250}, {chara2, 300}, {chara1, 350}};

constexpr Lot item5[] = {
    {"gakutaikyo", 250}, {"akaiHane", 250}, {"kinpaku", 250}, {"hone", 250},
};
// kamabokoita is also in item3, so its chances add up: 1.44 and 2.5 percent make 3.94.
constexpr Lot item4[] = {
    {"kamabokoita", 160}, {"haisuiko", 160}, {"hyottoko", 160}, {"manaita", 160},
    {"nabefuta", 200}, {"bunchin", 160},
};
constexpr Lot item3[] = {
    {"kamabokoita", 100}, {"kominkanSlip", 100}, {"hankoShita", 100}, {"karasuHane", 100},
    {"toiletFuta", 100}, {"uwabaki", 100}, {"hotate", 100}, {"shamoji", 100},
    {"konbu", 100}, {"namaniku", 100},
};
constexpr Lot item2[] = {
    {"syoshinsha", 100}, {"gunte", 100}, {"syoruiIre", 100}, {"tissue", 100},
    {"tranks", 100}, {"namanikuK", 100}, {"koyadofu", 100}, {"shinin", 100},
    {"mezashi", 100}, {"sobaShita", 100},
};
constexpr Lot item1[] = {
    {"nikumanGami", 120}, {"shiso", 120}, {"hagaki", 120}, {"brief", 120},
    {"shiori", 120}, {"yogurt", 120}, {"baran", 120}, {"ken", 160},
};
constexpr Tier itemTiers[] = {{item5, 30}, {item4, 90}, {item3, 250}, {item2, 280}, {item1, 350}};
// clang-format on

const auto& rollAmong(const auto& entries, Random& random) {
  // Starts at 1, so that a share of 10 covers exactly the rolls 1 to 10.
  int roll = random.between(1, wholeShare);
  // Walks the list, taking off each share passed. Among charaTiers a roll of 150 becomes 140, then
  // 50, and stops at chara3. There is no check for the end: the shares must add up to the highest
  // roll.
  auto entry = std::begin(entries);
  while (roll > entry->share) roll -= (entry++)->share;
  return *entry;
}

constexpr bool isWhole(const auto& entries) {
  int sum = 0;
  for (const auto& entry : entries) sum += entry.share;
  return sum == wholeShare;
}

// The tiers must add up among themselves, and so must the lots inside each tier.
constexpr bool isWholeThroughout(std::span<const Tier> tiers) {
  return isWhole(tiers) && std::ranges::all_of(tiers, [](const Tier& tier) { return isWhole(tier.lots); });
}

// A changed share that breaks a sum stops the build here instead of sending a roll past the end of
// a list.
static_assert(isWholeThroughout(charaTiers) && isWholeThroughout(itemTiers));

std::string_view drawType(std::span<const Tier> tiers, Random& random, UnixTime now) {
  // Seeds once for both rolls; the inner one picks the tier, the outer one the lot in it.
  random.seed(now);
  return rollAmong(rollAmong(tiers, random).lots, random).type;
}

}  // namespace

int priceOf(Drum drum) { return drum == Drum::chara ? g::charaGachaPrice : g::itemGachaPrice; }

std::optional<Refusal> checkDraw(const Cont& cont, Drum drum) {
  if (cont.gachaItem < priceOf(drum)) return Refusal{str::tarinaiShirochidori};
  // The same test as for entering a stage, so both refuse a full bag alike.
  if (drum == Drum::item) return checkItemRoom(cont);
  // A roster already at the limit is refused, as the draw would add one more.
  if (std::ssize(cont.chara) >= g::charaKeepLimit) return Refusal{str::ooiChara};
  return std::nullopt;
}

Outcome<OrgId> draw(Cont& cont, Drum drum, Random& random, UnixTime now) {
  if (const auto refusal = checkDraw(cont, drum)) return *refusal;
  // Nothing is paid or marked before the check has passed.
  cont.gachaItem -= priceOf(drum);
  if (drum == Drum::item) {
    mark(cont, DairyTask::drawItem);
    // The prize is drawn before addItem runs, so addItem receives the generator already reseeded.
    return addItem(cont, getGachaItemType(random, now), random, now);
  }
  mark(cont, DairyTask::drawChara);
  return addFighter(cont, getGachaCharaType(random, now), random, now);
}

// The drum must be the one that gave the id, as it decides which list is searched; at() throws for
// an id not found there.
Prize prizeOf(const Cont& cont, Drum drum, const OrgId& drawn) {
  if (drum == Drum::item) {
    const ItemAsset& item = itemAsset(cont.item.at(drawn).IT);
    return {item.itemType, item.text().typeName, item.rarity};
  }
  const AllyAsset& fighter = allyAsset(cont.chara.at(drawn).CT);
  return {fighter.charaType, fighter.text().typeName, fighter.rarity};
}

const AllyAsset& getGachaCharaType(Random& random, UnixTime now) {
  return allyAsset(drawType(charaTiers, random, now));
}

const ItemAsset& getGachaItemType(Random& random, UnixTime now) {
  return itemAsset(drawType(itemTiers, random, now));
}

}  // namespace pelloran::rules
