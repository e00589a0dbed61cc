// A curtain of particles that falls through a rectangle: rain, snow, cherry petals or confetti.
#pragma once

#include <string_view>

#include "gen/catalog/g.h"
#include "platform/display/Group.h"

namespace pelloran {

class Json;

// What falls: a settings file and its texture.
struct Rainfall {
  std::string_view json;
  std::string_view texture;
};

namespace rainfall {

inline constexpr Rainfall rain{"particle/rain_0.json", "particle/img/lineP45_4848.png"};
inline constexpr Rainfall snow{"particle/snow_0.json", "particle/img/circle_bokashi_1616.png"};
inline constexpr Rainfall sakura{"particle/sakura_0.json", "particle/img/sakura_hanabira_4848.png"};
inline constexpr Rainfall confetti{"particle/confetti_0.json", "particle/img/rect_4848.png"};

}  // namespace rainfall

// The default covers the screen.
struct RainContainerParam {
  Rainfall fall;
  Point at{g::CW / 2, g::CH / 2};
  Extent size{g::CW, g::CH};
  double alpha = 1;
};

class RainContainer : public Group {
 public:
  RainContainer() = default;
  // Nothing is seen until `start`.
  RainContainer(const Group& parent, Json& json, const RainContainerParam& param);

  // Fades in.
  void start() const;
  void stop() const { emitter_.stop(); }
  void pause() const { emitter_.pause(); }
  void resume() const { emitter_.start(); }

 private:
  Emitter emitter_;
  double alpha_ = 1;
};

}  // namespace pelloran
