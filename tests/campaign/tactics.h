// How the player fights: brawlers go ahead, gunners stand behind them, and whoever is badly hurt is called
// home to recover. It gives one command at a time, no faster than a thumb could.
#pragma once

#include <string_view>

#include "script/rules/battleResult.h"

namespace pelloran {

class Player;

// The most useful of those released.
std::string_view chooseSpecialAttack(const Cont& cont);

enum class Temper {
  bold,     // the brawlers press on to the enemy's fortress
  careful,  // they wait near home for whoever will come to them
};

// Plays the battle on the screen until it is decided.
BattleResult fight(Player& player, Temper temper);

}  // namespace pelloran
