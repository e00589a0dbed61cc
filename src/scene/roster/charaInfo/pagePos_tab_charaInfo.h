// Where everything lies on the four pages of a fighter's details, on the screen. The pictures beneath,
// in art/screens/charaInfo.svg, are drawn in the same coordinates.
#pragma once

#include "script/getCharaParamView.h"

namespace pelloran::pagePos {

inline constexpr Point cardTop{284, 22};
inline constexpr Extent cardSize{476, 246};

// The bottom row of every page but the info page.
inline constexpr Point backBtn{89, 248};
inline constexpr Point mainBtn{471, 248};

// The band of the equipment and combining pages.
inline constexpr double listTop = 72;
inline constexpr double listHeight = 158;

namespace charaInfo {

inline constexpr CharaViewLayout selectedCharaPos{
    .name = {63, 63},
    .typeName = {59, 88},
    .growth = {{{191, 80}, {191, 111}, {191, 142}}},
    .heavyIcon = {165, 96},
    .evolutionState = {58, 96},
    .evolutionCharaType = {196, 223},
    .stat = {{{318, 83}, {318, 114}, {318, 145}}},
    .blowPower = {180, 183},
    .luck = {508, 199},
    .def = {{{357, 101}, {357, 132}, {357, 163}}},
    .plus = {{{507, 87}, {507, 101}, {507, 115}}},
    .itemIcon = {396, 101},
    .plusHeavy = {382, 83},
};
inline constexpr Point bone{120, 167};
inline constexpr Point nameBack{131, 63};
inline constexpr Point changeNameBtn{254, 63}, questionBtn{276, 38}, lockBtn{494, 49};
inline constexpr Point speedAdjustBtn{228, 192}, trainingBtn{316, 192};
inline constexpr Point changeEquipmentBtn{466, 140}, takeOffEquipmentBtn{466, 174};
inline constexpr Point closeTabBtn{84, 242}, attackViewBtn{154, 222}, descBtn{154, 248};
inline constexpr Point evolutionBtn{381, 245}, compositeBtn{471, 245};

// The renaming panel. The field stays clear of the notices, since it is drawn above them.
inline constexpr Bounds namePanel{180, 8, 388, 124};
inline constexpr Point nameField{284, 38};
inline constexpr Extent nameFieldSize{168, 36};
inline constexpr Point nameHint{284, 68};
inline constexpr Point cancelBtn{236, 99}, okBtn{332, 99};

}  // namespace charaInfo

namespace equipment {

inline constexpr ItemViewLayout before{
    .icon = {138, 47}, .heavy = {125, 31}, .plus = {{{251, 34}, {251, 47}, {251, 60}}}};
inline constexpr ItemViewLayout after{
    .icon = {388, 47}, .heavy = {375, 31}, .plus = {{{501, 34}, {501, 47}, {501, 60}}}};
inline constexpr double arrowY = 133;

}  // namespace equipment

namespace composite {

inline constexpr Point checkedCharaGrp{74, 47};
inline constexpr Point totalCompositeMoney{508, 43};
inline constexpr Point resetBtn{379, 248};
inline constexpr double arrowY = 145;

}  // namespace composite

namespace training {

// The top left of each stat's column, and places within a column.
inline constexpr StatPlaces columns{{{54, 29}, {209, 29}, {364, 29}}};
inline constexpr Point growth{8, 7}, minimumCost{141, 33}, input{75, 99};

inline constexpr Point descText{63, 199};
inline constexpr Extent descSize{200, 40};
inline constexpr Point totalMoney{508, 196};

}  // namespace training
}  // namespace pelloran::pagePos
