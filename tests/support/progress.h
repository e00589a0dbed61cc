// Shorthand for setting up a player's progress, and dice that fall as a test says.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>

#include "defenseGameParam/allyAssetParam.h"
#include "platform/Random.h"
#include "script/rules/acquisition.h"
#include "script/rules/initData.h"

namespace pelloran {

inline constexpr UnixTime someTime = 1'700'000'000;

// "f001" is a fu, "f002" a kappamaki and "f003" a paseriChan, all in the first deck.
inline Cont freshCont() { return rules::initData(someTime).cont; }

// An untrained fighter of any type, evolved forms included, named after its id.
inline CharaRecord& giveFighter(Cont& cont, const OrgId& id, std::string_view charaType) {
  CharaRecord& fighter = rules::enlist(cont, id, allyAsset(charaType).baseForm(), id, someTime);
  fighter.CT = charaType;
  return fighter;
}

inline void giveItem(Cont& cont, const OrgId& id, std::string_view itemType) {
  cont.item[id] = {.IT = std::string(itemType), .TS = someTime};
}

inline void fillRoster(Cont& cont, std::size_t count) {
  while (cont.chara.size() < count) giveFighter(cont, "extra" + std::to_string(cont.chara.size()), "hato");
}

inline void fillBag(Cont& cont, std::size_t count) {
  while (cont.item.size() < count) giveItem(cont, "extra" + std::to_string(cont.item.size()), "ken");
}

// Gives the listed rolls first, then honest ones.
class LoadedDice : public Random {
 public:
  LoadedDice(std::initializer_list<int> rolls) : rolls_(rolls) {}

  int between(int low, int high) override {
    if (rolls_.empty()) return Random::between(low, high);
    const int roll = rolls_.front();
    rolls_.pop_front();
    EXPECT_TRUE(low <= roll && roll <= high) << roll << " is no roll from " << low << " to " << high;
    return roll;
  }

 private:
  std::deque<int> rolls_;
};

}  // namespace pelloran
