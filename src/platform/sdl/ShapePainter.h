// Turns a shape into triangles: its fill, plain or tiled, and its stroke, with edges a pixel soft.
#pragma once

#include "platform/display/NodeState.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/Textures.h"

namespace pelloran {

void paintShape(const ShapeState& shape, const Affine& toScreen, double alpha, Textures& textures,
                DrawList& list);

}  // namespace pelloran
