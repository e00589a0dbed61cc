// What a player does in the menus, each from wherever the last one ended. An errand that does not bring
// what it should throws.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "script/rules/gacha.h"
#include "script/rules/training.h"

namespace pelloran {

class Player;

namespace errand {

// Reads the tutorial and tries the deck, for each of which a mission pays.
void lookAround(Player& player);
// Every mission and daily task that is done.
void claimRewards(Player& player);

void draw(Player& player, rules::Drum drum, int times);
void buy(Player& player, const AllyAsset& type);
void sellFighters(Player& player, std::span<const OrgId> fighters);
void sellItems(Player& player, std::span<const OrgId> items);

void train(Player& player, const OrgId& fighter, rules::PerStat amounts);
void evolve(Player& player, const OrgId& fighter);
void combine(Player& player, const OrgId& fighter, const OrgId& material);
void equip(Player& player, const OrgId& fighter, const OrgId& item);
// Makes these the selected deck, from its first slot on.
void formDeck(Player& player, const std::vector<OrgId>& fighters);

void raiseFortress(Player& player);
void releaseSpecialAttack(Player& player);

// Both end on the screen before the battle.
void chooseStage(Player& player, int chapter, int stage);
void chooseBonusStage(Player& player);
void enterBattle(Player& player, std::string_view specialAttack);
void leaveBattle(Player& player);

}  // namespace errand
}  // namespace pelloran
