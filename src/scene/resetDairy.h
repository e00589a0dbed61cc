// The morning's reset of the daily tasks, as the player sees it.
#pragma once

namespace pelloran {

struct Services;

// For the quest home and the fighter hub as they are built. If a reset is due it is made and announced.
// Unclaimed rewards arrive with the answer, or with any save that comes before it.
void resetDairy(Services& services);

}  // namespace pelloran
