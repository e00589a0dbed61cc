// The words in which a quest describes its battlefield. Each selects a row of the scenery tables.
#pragma once

namespace pelloran {

enum class EarthGroundTexture { shiwa, floor_brown };

// The strip that stands along the horizon.
enum class Wood { shinrin, interior_001, onsen_capibara, onsen_doko, kareki };

// What sways in front of that strip.
enum class WoodFrontTrans { yuge };

// What drifts across the sky.
enum class MoveSkyType { cloud };

// A backdrop picture.
enum class MountType {
  mountain001,
  mountain003y,
  mountain004r,
  fullMoon,
  gyojin,
  choco,
  syogi,
  uniikura,
  bungu,
  shima,
  kareki,
};

// Foul weather.
enum class Situation { rain, snow };

}  // namespace pelloran
