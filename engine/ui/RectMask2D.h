#pragma once
// Clips what its node's branch draws, and where it takes the pointer, to the node's rectangle (the
// screen-aligned box around it when the node is turned): the viewport of a scroll list.
#include "engine/scene/Component.h"

namespace engine::ui {

class RectMask2D : public Component {};

}  // namespace engine::ui
