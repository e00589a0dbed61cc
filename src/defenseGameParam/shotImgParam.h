// What a shot looks like in flight: a picture, a short looping sprite or a cloud of particles.
// A shot without a look is an unseen strike.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace pelloran {

struct ShotSpin {
  double rotation = 0;  // degrees, clockwise, in each `time`; it goes on without end
  double time = 0;      // ms, not scaled by the frame rate
};

// A frame of the `weapon` sheet, drawn w by h.
struct ShotImg {
  std::string_view path;
  double w = 0;
  double h = 0;
  std::optional<ShotSpin> rotation;
};

// Frames of the `weaponSprite` sheet, played back and forth without end.
struct ShotSprite {
  std::array<std::string_view, 3> frames;
  double time = 0;  // ms for one pass
};

// An emitter: the settings file, and the texture that replaces the one it names.
struct ShotParticle {
  std::string_view path;
  std::string_view textureFileName;
};

inline constexpr std::string_view softParticle = "particle/img/circle_bokashi_1616.png";

using ShotImgParam = std::variant<ShotImg, ShotSprite, ShotParticle>;

namespace shotImgParam {

// `direction` is +1 for a shot that flies right and -1 for one that flies left.
constexpr ShotImg spinning(ShotImg img, double degreesPerSecond, int direction) {
  constexpr double stepSeconds = 24;
  img.rotation = ShotSpin{degreesPerSecond * stepSeconds * direction, stepSeconds * 1000};
  return img;
}

// The special attacks'
constexpr ShotImg tanpopo(int direction) { return spinning({"tanpopo_2424", 24, 24}, 300, direction); }
inline constexpr ShotSprite tanpopoBomb{{"tanpopoBomb_1_2828", "tanpopoBomb_2_2828", "tanpopoBomb_3_2828"},
                                        600};

// The fighters'
constexpr ShotImg juwaki(int direction) { return spinning({"pinkDen_juwa_3915", 39, 15}, 1200, direction); }
constexpr ShotImg pinkTsuke(int direction) { return spinning({"pinkTsuke_2314", 23, 14}, 600, direction); }
inline constexpr ShotImg Q{"Q_1921", 19, 21};
inline constexpr ShotImg c{"c_1818", 18, 18};
inline constexpr ShotImg curry{"curry_2711", 27, 11};
inline constexpr ShotImg hakkaame{"hakkaame_2218", 22, 18};
inline constexpr ShotImg iceSp{"iceSp_3415", 34, 15};
inline constexpr ShotImg itotoshi_naka{"itotoshi_naka_3944", 39, 44};
inline constexpr ShotImg itotoshiG_naka{"itotoshiG_naka_3944", 39, 44};
inline constexpr ShotImg korokoro{"korokoro_3916", 39, 16};
inline constexpr ShotImg mint{"mint_3416", 34, 16};
inline constexpr ShotImg paseri{"paseri_2720", 27, 18};
inline constexpr ShotImg pegsil{"pegsil_5110", 51, 10};
inline constexpr ShotImg sankaku{"sankaku_4641", 46, 41};
inline constexpr ShotImg shingoki_stop{"shingoki_stop_2717", 27, 17};
inline constexpr ShotImg shingoki_walk{"shingoki_walk_1927", 19, 27};
inline constexpr ShotImg suppon{"suppon_4324", 43, 24};
inline constexpr ShotImg suzume{"suzume_4720", 47, 20};
inline constexpr ShotSprite fuatsu{{"fuatsu_001_2334", "fuatsu_002_2334", "fuatsu_003_2334"}, 300};
inline constexpr ShotParticle kemuriW{"particle/kemuriW.json", softParticle};

// The enemies'
constexpr ShotImg budo(int direction) { return spinning({"budo_1717", 17, 17}, 600, direction); }
constexpr ShotImg muscat(int direction) { return spinning({"muscat_1717", 17, 17}, 600, direction); }
constexpr ShotImg papri(int direction) { return spinning({"papri_2319", 23, 19}, 600, direction); }
constexpr ShotImg sugar(int direction) { return spinning({"sugar_1717", 17, 17}, 600, direction); }
inline constexpr ShotImg air{"air_4321", 43, 21};
inline constexpr ShotImg coffee{"coffee_2621", 26, 21};
inline constexpr ShotImg fork{"fork_4013", 40, 13};
inline constexpr ShotImg ghost{"ghost_2923", 29, 23};
inline constexpr ShotImg gyoza{"gyoza_3419", 34, 19};
inline constexpr ShotImg hocchikiss{"hocchikiss_shin_1419", 14, 19};
inline constexpr ShotImg ikura{"ikura_4416", 44, 16};
inline constexpr ShotImg kecha{"kecha_2711", 27, 11};
inline constexpr ShotImg mayo{"mayo_2711", 27, 11};
inline constexpr ShotImg ninjin{"ninjin_4216", 42, 16};
inline constexpr ShotImg pisutachio{"pisutachio_1813", 18, 13};
inline constexpr ShotImg puchiTomato{"puchiTomato_2120", 21, 20};
inline constexpr ShotImg radish{"radish_4623", 46, 23};
inline constexpr ShotImg saladEgg{"saladEgg_3226", 32, 26};
inline constexpr ShotImg salt{"salt_4120", 41, 20};
inline constexpr ShotImg spear{"spear_5912", 59, 12};
inline constexpr ShotImg uni{"uni_4121", 41, 21};
inline constexpr ShotSprite pisutachiHei{
    {"pisutachiHei_002_1820", "pisutachiHei_001_1820", "pisutachiHei_003_1820"}, 600};

}  // namespace shotImgParam
}  // namespace pelloran
