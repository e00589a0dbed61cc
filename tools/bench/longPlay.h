// One long sitting with a full saved game: every screen, ten different stages, and then those stages
// over and over.
#pragma once

namespace pelloran::bench {

// battle_build_ms, roster_build_ms, slowest_frame_ms, peak_rss_mb and rss_growth_mb.
void measureLongPlay();

}  // namespace pelloran::bench
