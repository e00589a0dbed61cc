/*
 * Makes a pool of stopped emitters for each row of one table, then shows an effect by moving and
 * starting the next emitter of its pool. The public methods name the row of an effect's smallest
 * size, and start() adds the size to it, so the order of the table is part of the logic.
 */
#include "defenseGame/collision/FrontParticle.h"

#include <string>

#include "defenseGameParam/shotImgParam.h"
#include "gen/catalog/Json.h"

namespace pelloran {
namespace {

struct PoolParam {
  std::string_view settings;
  std::string_view texture;
  // How many bursts of this row can be started before the first emitter is used again.
  int total;
  double rotation = 0;
  double alpha = 1;
};

constexpr std::string_view dot = "particle/img/circle_1616.png";
constexpr std::string_view star = "particle/img/strike_7777.png";
constexpr std::string_view slashM45 = "particle/img/zangekiM45_4848.png";
constexpr std::string_view slashP45 = "particle/img/zangekiP45_4848.png";
constexpr std::string_view ring = "particle/img/maskCircle_4848.png";

// Rows of one effect must stay together in the order s, m, l. Strikes begin at row 4, so a size l
// would reach row 6, a slash.
constexpr PoolParam frontParticleParam[] = {
    {"broken_m", dot, 20},
    {"explosion_s", softParticle, 40},
    {"explosion_m", softParticle, 20},
    {"explosion_l", softParticle, 10},
    {"strike_s", star, 20},
    {"strike_m", star, 20},
    {"zangeki_s", slashM45, 15, -45},
    {"zangeki_m", slashM45, 15, -45},
    {"zangeki_s", slashP45, 15, 45},
    {"zangeki_m", slashP45, 15, 45},
    {"maskCircle_s", ring, 20},
    {"maskCircle_m", ring, 20},
    {"maskCircle_l", ring, 10},
    {"enter", softParticle, 20, 0, 0.05},
};

// The texture is compared too, because the slash settings occur twice. A pair that is not in the
// table runs off its end, which stops the build.
consteval int poolOf(std::string_view settings, std::string_view texture) {
  int row = 0;
  while (frontParticleParam[row].settings != settings || frontParticleParam[row].texture != texture) ++row;
  return row;
}

}  // namespace

FrontParticle::FrontParticle(const Group& parent, Json& json) {
  const Group view = parent.group();
  for (const PoolParam& param : frontParticleParam) {
    const ParticleSettings settings =
        json.jsonToTable("particle/" + std::string(param.settings) + ".json", param.texture);
    Pool& pool = pools_.emplace_back();
    for (int i = 0; i < param.total; ++i) {
      const Emitter& emitter = pool.emitters.emplace_back(view.emitter(settings));
      emitter.stop();
      emitter.setRotation(param.rotation);
      emitter.setAlpha(param.alpha);
    }
  }
}

// This effect has a single row, so size s serves as an offset of 0.
void FrontParticle::broken(Point at) { start(poolOf("broken_m", dot), EffectSize::s, at); }

void FrontParticle::explosion(EffectSize size, Point at) {
  start(poolOf("explosion_s", softParticle), size, at);
}

void FrontParticle::strike(EffectSize size, Point at) { start(poolOf("strike_s", star), size, at); }

void FrontParticle::zangeki(EffectSize size, Point at, bool isAlly) {
  start(isAlly ? poolOf("zangeki_s", slashM45) : poolOf("zangeki_s", slashP45), size, at);
}

void FrontParticle::maskCircle(EffectSize size, Point at) { start(poolOf("maskCircle_s", ring), size, at); }

void FrontParticle::enter(Point at) { start(poolOf("enter", softParticle), EffectSize::s, at); }

void FrontParticle::start(int firstPool, EffectSize size, Point at) {
  Pool& pool = pools_[firstPool + static_cast<int>(size)];
  // The cursor moves first: a pool of 10 plays 1 to 9, then 0.
  pool.cursor = (pool.cursor + 1) % pool.emitters.size();
  pool.emitters[pool.cursor].setPosition(at);
  pool.emitters[pool.cursor].start();
}

}  // namespace pelloran
