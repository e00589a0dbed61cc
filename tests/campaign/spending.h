// The player's round of the menus between battles: what is collected, and what it is spent on.
#pragma once

namespace pelloran {

class Player;

// Claims, recruits, draws, evolves, equips, sells what is left over, and puts the money into the fortress
// and into training. It keeps back enough for the fees.
void growStronger(Player& player);

}  // namespace pelloran
