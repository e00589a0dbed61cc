// The named colours, many of them traditional Japanese ones. Even `black` and `white` are soft.
#pragma once

#include "platform/Geometry.h"

namespace pelloran::Color {

// Builds the palette at compile time from byte values, which this helper scales to the range 0 to
// 1. Dividing by 255.0 rather than 255 matters: 51 becomes 0.2, where integer division would give
// 0. Nothing is clamped, so each argument must lie between 0 and 255.
constexpr Rgb fromBytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline constexpr Rgb red = fromBytes(230, 0, 51);
inline constexpr Rgb orangeRed = fromBytes(217, 51, 63);
inline constexpr Rgb arazome = fromBytes(214, 144, 144);
inline constexpr Rgb akani = fromBytes(206, 82, 66);
inline constexpr Rgb niiro = fromBytes(228, 94, 50);
inline constexpr Rgb kusuaka = fromBytes(149, 83, 94);
inline constexpr Rgb bombNameBackRed = fromBytes(198, 139, 105);
inline constexpr Rgb tanpopo = fromBytes(255, 217, 0);
// `tanpopo` with its green cut from 217 to 99, which moves the yellow to orange.
inline constexpr Rgb koiTanpopo = fromBytes(255, 99, 0);
inline constexpr Rgb konjiki = fromBytes(230, 180, 34);
inline constexpr Rgb yamabuki = fromBytes(248, 181, 0);
inline constexpr Rgb kiaka = fromBytes(236, 104, 0);
inline constexpr Rgb green = fromBytes(50, 230, 0);
inline constexpr Rgb lawngreen = fromBytes(124, 252, 0);
inline constexpr Rgb yellowgreen = fromBytes(154, 205, 50);
inline constexpr Rgb asamidori = fromBytes(136, 203, 127);
inline constexpr Rgb biroudo = fromBytes(47, 93, 80);
// The three bytes of `green` in another order, so the two match in strength.
inline constexpr Rgb blue = fromBytes(0, 50, 230);
inline constexpr Rgb lightBlue = fromBytes(52, 146, 218);
inline constexpr Rgb aijiro = fromBytes(235, 246, 247);
inline constexpr Rgb paleturquoise = fromBytes(175, 238, 238);
inline constexpr Rgb rurikon = fromBytes(25, 68, 142);
inline constexpr Rgb tenshoku = fromBytes(44, 169, 225);
inline constexpr Rgb gunjo = fromBytes(76, 108, 179);
// Has the same blue as `gunjo`, 179, but more red and green, hence paler and greyer.
inline constexpr Rgb usuGunjo = fromBytes(143, 155, 179);
inline constexpr Rgb kusuao = fromBytes(83, 105, 149);
inline constexpr Rgb nameBackBlue = fromBytes(105, 180, 198);
inline constexpr Rgb bengara = fromBytes(143, 46, 20);
inline constexpr Rgb suisho = fromBytes(231, 231, 235);
inline constexpr Rgb darkviolet = fromBytes(148, 0, 211);
inline constexpr Rgb akamurasaki = fromBytes(235, 110, 165);
// About 0.086, 0.086 and 0.055, so not full black.
inline constexpr Rgb black = fromBytes(22, 22, 14);
// Slightly warm, as blue is the lowest of the three: about 0.98, 0.98 and 0.96.
inline constexpr Rgb white = fromBytes(251, 250, 245);
inline constexpr Rgb silver = fromBytes(192, 192, 192);
inline constexpr Rgb koinezu = fromBytes(79, 69, 92);
// Darker than `black`, with a violet tinge, as green is 0 and blue the highest.
inline constexpr Rgb shikkoku = fromBytes(13, 0, 21);
inline constexpr Rgb mokuranjiki = fromBytes(199, 179, 112);
inline constexpr Rgb ground_green = fromBytes(147, 205, 29);
inline constexpr Rgb sunairo = fromBytes(220, 211, 178);
inline constexpr Rgb uguisucha = fromBytes(113, 92, 31);
inline constexpr Rgb brownGlay = fromBytes(222, 217, 206);

// Twelve hues, in their order round the circle.
namespace colorCircle {

// `red`, `green`, `lightBlue` and `blue` exist outside this namespace too, as other shades: this
// red has a blue byte of 18, the outer one 51. Code that opens both namespaces must qualify these
// names.
inline constexpr Rgb red = fromBytes(230, 0, 18);
inline constexpr Rgb orange = fromBytes(243, 151, 0);
inline constexpr Rgb yellow = fromBytes(255, 241, 0);
inline constexpr Rgb lightGreen = fromBytes(142, 195, 31);
inline constexpr Rgb green = fromBytes(0, 153, 68);
inline constexpr Rgb greenBlue = fromBytes(0, 158, 150);
inline constexpr Rgb lightBlue = fromBytes(0, 160, 233);
inline constexpr Rgb blue = fromBytes(0, 104, 182);
inline constexpr Rgb deepBlue = fromBytes(29, 32, 136);
inline constexpr Rgb purple = fromBytes(146, 7, 131);
inline constexpr Rgb pink = fromBytes(228, 0, 127);
inline constexpr Rgb beniAka = fromBytes(229, 0, 79);

}  // namespace colorCircle
}  // namespace pelloran::Color
