// The game's image sheets: `sheet::btn["ok_def_8834"]` is a frame, ready to draw.
// The asset build generates their frame tables from art/frames.tsv.
#pragma once

#include <span>

#include "platform/display/ImageSheet.h"

namespace pelloran::sheet {

// Figures and what they carry
extern const ImageSheet ally, allyIcon, allySprite, charaPart, enemy, enemySprite, item, itemIcon,
    queen_satan;
// The battle
extern const ImageSheet kamehamehaBtnSprite, launchPad, soundText, weapon, weaponSprite, world, world_back,
    world_shinrin;
// The interface
extern const ImageSheet backBtnSprite, bookBack, btn, door, evolutionState, gacha, garagara, gen,
    kamehamehaIcon, karakuri, lockIcon, quest, scene, slideArrowSprite, tabBar;
// Digits, named for the width and height of a glyph
extern const ImageSheet number_612, number_814, number_1018, number_1224, number_1632, number_2024y,
    number_2448;

std::span<const ImageSheet* const> all();

}  // namespace pelloran::sheet
